// Preloaded into the real program by the benchmark (LD_PRELOAD): every
// picture that avcodec_receive_frame gives is counted for its decoder in the
// file named by kDecodeCountsVariable (bench/real-program/DecodeCounts.h).
// One atomic add a picture; nothing else of the program changes.

#include "bench/real-program/DecodeCounts.h"

extern "C" {
#include <libavcodec/avcodec.h>
}

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdlib>

namespace {

DecodeCounts* mapCounts()
{
    const char* path = std::getenv(kDecodeCountsVariable);
    if (!path)
        return nullptr;
    const int fd = ::open(path, O_RDWR);
    if (fd < 0)
        return nullptr;
    void* memory = ::mmap(nullptr, sizeof(DecodeCounts), PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    ::close(fd);
    return memory == MAP_FAILED ? nullptr : static_cast<DecodeCounts*>(memory);
}

void countPicture(const AVCodecContext* context)
{
    static DecodeCounts* const counts = mapCounts();
    if (!counts)
        return;
    const auto key = reinterpret_cast<std::uintptr_t>(context);
    for (DecodeCountSlot& slot : counts->entries) {
        std::uintptr_t owner = slot.decoder.load(std::memory_order_relaxed);
        if (owner == 0 && slot.decoder.compare_exchange_strong(owner, key))
            owner = key;
        if (owner == key) {
            slot.pictures.fetch_add(1, std::memory_order_relaxed);
            return;
        }
    }
}

using Receive = int (*)(AVCodecContext*, AVFrame*);

// The program's plug-in opens libavcodec itself, outside the global scope
// that RTLD_NEXT searches: it is looked up by its name once loaded.
Receive realReceive()
{
    if (void* next = dlsym(RTLD_NEXT, "avcodec_receive_frame"))
        return reinterpret_cast<Receive>(next);
    void* library = dlopen("libavcodec.so." AV_STRINGIFY(LIBAVCODEC_VERSION_MAJOR), RTLD_LAZY | RTLD_NOLOAD);
    return library ? reinterpret_cast<Receive>(dlsym(library, "avcodec_receive_frame")) : nullptr;
}

}  // namespace

extern "C" __attribute__((visibility("default"))) int avcodec_receive_frame(AVCodecContext* context, AVFrame* frame)
{
    static const Receive real = realReceive();
    if (!real)
        return AVERROR(ENOSYS);
    const int result = real(context, frame);
    if (result == 0)
        countPicture(context);
    return result;
}
