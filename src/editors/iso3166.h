#pragma once

#include <QString>

// The ISO 3166-1 numeric code of an officially assigned alpha-2 country
// code ("GB" gives 826); 0 for any other text.
int iso3166NumericCode(const QString &alpha2);
