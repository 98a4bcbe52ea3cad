#pragma once
// The price-list card of Magazzino.pro and the archive's path.
#include "common/RecordLayout.h"
#include <QString>

struct TSchedaServizio {
    static constexpr int Size = 3366;
    static const RecordLayout& layout();
};

// Program folder + "Magazzino.pro".
QString priceListPath();
