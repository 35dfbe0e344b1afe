/*
 * Maps an icon and the selected state to a resource name and to the image decoded from it. Both
 * lookups use the enum value as index. The first request for an image loads the pictures of all
 * icons in both states; later requests only index into the loaded arrays.
 */
#include "video/TitleBarIcons.h"

#include "res/PictureResources.h"

#include <array>

namespace {

struct IconNames {
    const char* selected;
    const char* other;
};

constexpr int IconCount = int(TitleIcon::Count);

// The rows must follow the order of TitleIcon. An enumerator added without its row shifts the
// pictures after it, and a row missing at the end still compiles, leaving null names.
constexpr std::array<IconNames, IconCount> Names = {{
    {":/res/res/INPTZ.png", ":/res/res/OUTPTZ.png"},
    {":/res/res/INPTZ_D.png", ":/res/res/OUTPTZ_D.png"},
    {":/res/res/InMagnifier.png", ":/res/res/OUTMagnifier.png"},
    {":/res/res/InAudio.png", ":/res/res/OUTAudio.png"},
    {":/res/res/InAudio_D.png", ":/res/res/OUTAudio_D.png"},
    {":/res/res/InMRecording.png", ":/res/res/OutMRecording.png"},
    {":/res/res/InSRecording.png", ":/res/res/OutSRecording.png"},
    {":/res/res/InARecording.png", ":/res/res/OutARecording.png"},
    {":/res/res/InMAlarmRecording.png", ":/res/res/OutMAlarmRecording.png"},
    {":/res/res/InGPI1AlarmRecording.png", ":/res/res/OutGPI1AlarmRecording.png"},
    {":/res/res/InGPI2AlarmRecording.png", ":/res/res/OutGPI2AlarmRecording.png"},
    {":/res/res/InGPI3AlarmRecording.png", ":/res/res/OutGPI3AlarmRecording.png"},
}};

struct LoadedIcons {
    LoadedIcons()
    {
        // Comes before the loads, since names beginning with ":/" are found only among resources
        // already registered.
        pomixRegisterPictures();
        for (int i = 0; i < IconCount; ++i) {
            selected[i] = load(Names[i].selected);
            other[i] = load(Names[i].other);
        }
    }
    static QImage load(const char* name)
    {
        QImage image(QString::fromLatin1(name));
        if (image.isNull())
            return image;
        // Converted once here to a format QPainter blends quickly, rather than at each drawing.
        return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    }
    std::array<QImage, IconCount> selected;
    std::array<QImage, IconCount> other;
};

const LoadedIcons& icons()
{
    // C++ constructs a local static once even when several threads arrive together. It is const
    // from then on, so reading it needs no lock.
    static const LoadedIcons loaded;
    return loaded;
}

}

const char* titleIconResource(TitleIcon icon, bool selected)
{
    // The index is not checked: icon must be below Count.
    const IconNames& names = Names[size_t(icon)];
    return selected ? names.selected : names.other;
}

const QImage& titleIconImage(TitleIcon icon, bool selected)
{
    const LoadedIcons& loaded = icons();
    return selected ? loaded.selected[size_t(icon)] : loaded.other[size_t(icon)];
}

// Relies on the enum order: Motion counts because it lies between the two ends.
bool isAlarmIcon(TitleIcon icon) { return icon >= TitleIcon::AlarmRecording && icon <= TitleIcon::AlarmInput3; }
