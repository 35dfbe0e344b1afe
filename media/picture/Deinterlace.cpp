/*
 * Both filters walk the picture in pairs of rows and change only the lower row of each pair, so a
 * last row without a partner stays as it is.
 */
#include "media/picture/Deinterlace.h"

#include <cstring>

int DeinterlaceFilterA(long width, long height, long rowBytes, unsigned char* data)
{
    if (width <= 0 || height <= 0 || rowBytes <= 0 || !data)
        return 0;
    for (long k = 0; k < height / 2; ++k) {
        const unsigned char* upper = data + 2 * k * rowBytes;
        unsigned char* lower = data + (2 * k + 1) * rowBytes;
        for (long j = 0; j < rowBytes; ++j) {
            // The test is made byte by byte: 100 over 121 differs by 21 and is replaced, 100 over
            // 120 is kept.
            const int difference = int(upper[j]) - int(lower[j]);
            if (difference > 20 || difference < -20)
                lower[j] = upper[j];
        }
    }
    return 1;
}

int DeinterlaceFilterB(long width, long height, long rowBytes, unsigned char* data)
{
    if (width <= 0 || height <= 0 || rowBytes <= 0 || !data)
        return 0;
    for (long k = 0; k < height / 2; ++k)
        std::memcpy(data + (2 * k + 1) * rowBytes, data + 2 * k * rowBytes, size_t(rowBytes));
    return 1;
}
