#pragma once

#include <QColor>
#include <QRgb>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

// The contrast of two colours by their relative luminance (WCAG 2): 1 for
// the same colour, 21 for black on white; a text reads from 4.5.

// A channel's share of the luminance, from its value 0 .. 1.
inline double linearChannel(double v)
{
    return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

inline double contrastOfLuminances(double la, double lb)
{
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

inline double colourContrast(const QColor &a, const QColor &b)
{
    const auto luminance = [](const QColor &c) {
        return 0.2126 * linearChannel(c.redF()) + 0.7152 * linearChannel(c.greenF()) + 0.0722 * linearChannel(c.blueF());
    };
    return contrastOfLuminances(luminance(a), luminance(b));
}

// The same for the pixels of a picture, from a table of the 256 channel
// values (a page's check reads many).
inline double colourContrast(QRgb a, QRgb b)
{
    static const std::array<double, 256> linear = [] {
        std::array<double, 256> table{};
        for (std::size_t i = 0; i < table.size(); ++i)
            table[i] = linearChannel(double(i) / 255.0);
        return table;
    }();
    const auto luminance = [](QRgb c) {
        return 0.2126 * linear[std::size_t(qRed(c))] + 0.7152 * linear[std::size_t(qGreen(c))]
               + 0.0722 * linear[std::size_t(qBlue(c))];
    };
    return contrastOfLuminances(luminance(a), luminance(b));
}
