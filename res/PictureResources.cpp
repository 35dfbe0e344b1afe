/*
 * Registers the compiled pomix_pictures resources with Qt when called.
 */
#include "res/PictureResources.h"

#include <QtCore/qglobal.h>

void pomixRegisterPictures() { Q_INIT_RESOURCE(pomix_pictures); }
