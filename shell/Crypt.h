#pragma once
// Reversible scrambling of the access password: two upper-case hexadecimal digits per character.
#include <QString>
#include <stdexcept>

class TCrypt {
public:
    TCrypt() = delete;

    // Each character keeps its low eight bits; an empty text gives an empty result.
    static QString Encripta(const QString& text);
    // Upper- or lower-case digits; a last odd digit is ignored. A pair that is not two
    // hexadecimal digits throws CryptError.
    static QString Desencripta(const QString& hex);
};

class CryptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
