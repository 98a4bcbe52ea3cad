#pragma once
// The program's pictures, drawn in code so they stay sharp and need no image files.
#include <QColor>
#include <QPixmap>
#include <QString>

namespace Artwork {

enum class Glyph { Receipt, Guests, PriceTag, Info, Copyright, Help, Globe, Exit, Pdf, Mail, Lock };

// Palette of the start screen.
inline const QColor navy{0x0F, 0x2C, 0x4C};
inline const QColor ocean{0x1F, 0x6E, 0x8C};
inline const QColor teal{0x1B, 0x99, 0x8B};
inline const QColor amber{0xE8, 0x8D, 0x2A};
inline const QColor plum{0x8E, 0x44, 0xAD};

// The product mark: a roof over a "Q" on a rounded square.
QPixmap productLogo(int size);
// The maker's mark: the product mark with the maker's name beside it.
QPixmap makerLogo(int width, int height);
// A line of text as a picture (transparent background).
QPixmap textPicture(const QString& text, int pixels, bool bold, const QColor& colour, int width, int height,
                    int flags);
// An application tile: a card with a large glyph in a coloured disc.
QPixmap applicationTile(Glyph glyph, const QColor& accent, int width, int height);
// A pill-shaped command with its text.
QPixmap commandPill(const QString& text, const QColor& accent, int width, int height);
// A small round icon with its caption under it (start screen footer).
QPixmap footerCommand(Glyph glyph, const QString& caption, const QColor& accent, int width, int height);
// A plain glyph in a disc, for the dialogs.
QPixmap badge(Glyph glyph, const QColor& accent, int size);
// The information card of the information window.
QPixmap informationCard(int width, int height);

} // namespace Artwork
