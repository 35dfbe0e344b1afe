/*
 * Folds the pictures counted since the last paint into the mean.
 */
#include "video/PicturesPerPaint.h"

#include <algorithm>

void PicturesPerPaint::painted()
{
    const int drawn = std::min(m_sincePaint, kMostCounted);
    m_mean += (drawn * kOne - m_mean) / 4;
    m_sincePaint = 0;
}
