/*
 * Keeps the registered factory in a function-local static, built on first use, so setFactory also
 * works while other static objects are still being initialised.
 */
#include "live/panels/AviExportDialog.h"

namespace {
AviExportDialogs::Factory& aviExportDialogFactory()
{
    static AviExportDialogs::Factory factory;
    return factory;
}
}  // namespace

void AviExportDialogs::setFactory(Factory factory) { aviExportDialogFactory() = std::move(factory); }

std::unique_ptr<AviExportDialog> AviExportDialogs::make(QWidget* parent)
{
    const Factory& factory = aviExportDialogFactory();
    return factory ? factory(parent) : nullptr;
}
