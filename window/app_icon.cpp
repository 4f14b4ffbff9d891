#include "pictures.h"

#include <QIcon>

QIcon ApplicationIcon() { return {}; }
