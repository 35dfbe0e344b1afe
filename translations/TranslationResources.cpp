/*
 * Looks up one resource file to tell whether translations are linked.
 */
#include "translations/TranslationResources.h"

#include <QFile>
#include <QString>

bool translationResourcesPresent() { return QFile::exists(QStringLiteral(":/translations/langlist/tr_lang.qm")); }
