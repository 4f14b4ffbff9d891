#include "pictures.h"

#include <QPixmap>

QPixmap BannerPixmap(double) { return QPixmap(213, 125); }
