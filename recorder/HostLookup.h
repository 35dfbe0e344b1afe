#pragma once
// Name look-up that a caller can abandon: getaddrinfo runs on a helper
// thread while the caller waits in 250 ms slices, watching its abort flag
// and its budget.
#include <netinet/in.h>

// Fills *address with the first IPv4 address of host. The budget is charged
// with the time waited (not below 0); null or 0xFFFFFFFF means no limit.
bool lookupIPv4Address(const char* host, in_addr* address, const int* abortFlag, unsigned long* budget);
