#pragma once

#include "datapoints/parammapper.h"

#include <QString>

#include <string>

// Text datapoints: UTF-8 bytes, ending at the first NUL or at the end.
class StringConversion : public ParamMapperTemplate<QString, std::string>
{
public:
    using ParamMapperTemplate::ParamMapperTemplate;

    static void fromBytes(QString &out, const std::string &raw);
    // No terminating NUL is added; a text holding U+0000 ends there.
    static void toBytes(std::string &raw, const QString &value);
    // The longest start of the text, in whole characters (a surrogate pair is
    // one), whose UTF-8 form has fewer than maxBytes bytes; empty when
    // maxBytes is 1 or less.
    static QString shortened(const QString &text, int maxBytes);

    void decode(QString &out, const std::string &raw) override;
    void encode(std::string &out, const QString &value) override;
};
