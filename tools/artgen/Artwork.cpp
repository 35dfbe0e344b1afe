/*
 * Turns a picture entry into its frames by looking up the drawer named in the entry and running
 * it. The number of frames and their sizes are then checked against the entry, so a drawer that
 * does not fit gives an error text and an empty list. knowsDrawer() reads the same table, so a
 * name it accepts is one that draw() can find.
 */
#include "Artwork.h"

#include "Drawers.h"

#include <QHash>

namespace artwork {
namespace {

using Drawer = QList<QImage> (*)(const PictureEntry&);

const QHash<QString, Drawer>& drawerTable()
{
    // Built once, on the first call, and shared by later ones, so handing out a reference is
    // enough.
    static const QHash<QString, Drawer> table = {
        {QStringLiteral("cursor"), drawers::cursor},
        {QStringLiteral("titleicon"), drawers::titleIcon},
        {QStringLiteral("button"), drawers::buttonStrip},
        {QStringLiteral("panel"), drawers::panel},
        {QStringLiteral("padskin"), drawers::padSkin},
        {QStringLiteral("logo"), drawers::logo},
        {QStringLiteral("tree"), drawers::treeIcon},
        {QStringLiteral("dragtile"), drawers::dragTile},
        {QStringLiteral("warning"), drawers::warning},
        {QStringLiteral("speedscale"), drawers::speedScale},
        {QStringLiteral("spinner"), drawers::spinner},
        {QStringLiteral("loginbackground"), drawers::loginBackground},
        {QStringLiteral("transparent"), drawers::transparent},
        {QStringLiteral("textbutton"), drawers::textButton},
        {QStringLiteral("setbutton"), drawers::setButton},
        {QStringLiteral("checkbox"), drawers::checkBox},
        {QStringLiteral("arrow"), drawers::arrow},
        {QStringLiteral("key"), drawers::key},
        {QStringLiteral("glyphkey"), drawers::glyphKey},
        {QStringLiteral("padkey"), drawers::padKey},
    };
    return table;
}

}  // namespace

bool knowsDrawer(const QString& drawer) { return drawerTable().contains(drawer); }

// error is written only on failure and must then point to a string; on success it is left
// untouched.
QList<QImage> draw(const PictureEntry& entry, QString* error)
{
    const Drawer drawer = drawerTable().value(entry.drawer, nullptr);
    if (!drawer) {
        *error = QStringLiteral("%1: no drawer \"%2\"").arg(entry.path, entry.drawer);
        return {};
    }
    QList<QImage> frames = drawer(entry);
    // A still picture must come back as exactly one frame. A different count, an empty list
    // included, is reported as the drawer not knowing the entry's argument.
    const int expectedFrames = entry.isAnimation() ? entry.frames : 1;
    if (frames.size() != expectedFrames) {
        *error = QStringLiteral("%1: drawer \"%2\" does not know \"%3\"").arg(entry.path, entry.drawer, entry.argument);
        return {};
    }
    for (const QImage& frame : frames) {
        if (frame.width() != entry.width() || frame.height() != entry.height) {
            *error = QStringLiteral("%1: drawn at %2x%3, listed as %4x%5")
                         .arg(entry.path)
                         .arg(frame.width())
                         .arg(frame.height())
                         .arg(entry.width())
                         .arg(entry.height);
            return {};
        }
    }
    return frames;
}

}  // namespace artwork
