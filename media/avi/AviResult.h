#pragma once
// Results of the AVI export writer's operations. They travel as int through
// the export sink; the hexadecimal ones are the usual COM-style codes.

#include <cstdint>

namespace AviResult {
constexpr int Ok = 0;
constexpr int FormatChanged = 1110;              // picture size or audio format differs
constexpr int DiskFull = 112;                    // chunk not written, or limit with no budget
constexpr int FileSizeLimit = int(0x800288C5u);  // limit passed, budget left: continue
constexpr int Failed = int(0x80004005u);         // no data, no file, no picture, encoder failed
constexpr int OutOfMemory = int(0x8007000Eu);    // chunk written, index entry lost
constexpr int FileExists = int(0x80030050u);     // openFile: something of that name is there
constexpr int CannotCreate = -1;                 // openFile: any other failure
}
