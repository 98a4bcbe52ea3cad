#pragma once
// The explanations the code tables show above and below their list.
#include <QStringList>

// "Immettere una o più parole consecutive ...", "Per spostarsi ...", "Per importare ..."
QStringList CodeTableExplanations();
