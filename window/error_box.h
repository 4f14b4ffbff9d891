#pragma once

#include <QString>

// The error box text: the message, with a full stop added when its last
// character's code is above that of ".".
QString ErrorBoxText(const QString& message);

// Shows the modal error box: error icon, OK button, captioned with the
// application title. Returns when the user has dismissed it.
void ShowErrorBox(const QString& message);
