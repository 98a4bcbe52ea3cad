#pragma once
// The maker of Quorvani and how to reach it.
#include <QString>

namespace Maker {
inline const QString name = QStringLiteral("Quorvani Software");
inline const QString webAddress = QStringLiteral("https://www.quorvani.it");
inline const QString webAddressShown = QStringLiteral("www.quorvani.it");
inline const QString email = QStringLiteral("info@quorvani.it");
} // namespace Maker
