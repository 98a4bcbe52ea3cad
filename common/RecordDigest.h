#pragma once
// What tells a record from any other as it was read: a 64-bit digest of its stored bytes. Two
// records with the same line (twins differing in a field the line does not show) differ here.
// Every list digests every record it reads, hundreds of megabytes for a price list, so the
// digest is made of the processor's fastest mixing step, the AES round, taken on sixteen bytes
// at a time; it is kept in memory only and never written anywhere.
#include <QList>

quint64 RecordDigest(const char* record, int size);

// The ways this processor can take the digest, all giving the same value: the plain one, byte
// by byte, and the forms that use the processor's AES round on one lane or on two at once.
// RecordDigest uses the fastest.
enum class DigestForm { Plain, Aes, Vaes };
QList<DigestForm> DigestForms();
quint64 RecordDigest(const char* record, int size, DigestForm form);
