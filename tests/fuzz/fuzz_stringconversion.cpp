// The text of a string datapoint from the bytes a device answers, and the
// shortening of a text to the length a device allows. The first input byte
// is that length, the rest the answer. Decoding ends at the first NUL and
// encodes back to the same text (a leading byte-order mark aside); shortening keeps the longest start of whole
// characters that fits.

#include "datapoints/stringconversion.h"
#include "fuzzcheck.h"

#include <string>

namespace {

// The shortened text is the longest start of the text, cut between
// characters, whose UTF-8 form has fewer than limit bytes.
void checkShortened(const QString &text, int limit)
{
    const QString cut = StringConversion::shortened(text, limit);
    FUZZ_CHECK(text.startsWith(cut));
    FUZZ_CHECK(cut.isEmpty() || cut.toUtf8().size() < limit);
    if (cut.size() == text.size())
        return;
    const int end = cut.size();
    FUZZ_CHECK(!(end > 0 && text.at(end - 1).isHighSurrogate() && text.at(end).isLowSurrogate()));
    int next = end + 1;
    if (text.at(end).isHighSurrogate() && next < text.size() && text.at(next).isLowSurrogate())
        ++next;
    FUZZ_CHECK(text.left(next).toUtf8().size() >= limit);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    const int limit = data[0];
    const std::string raw(reinterpret_cast<const char *>(data + 1), size - 1);

    QString text = QStringLiteral("before");
    StringConversion::fromBytes(text, raw);
    FUZZ_CHECK(!text.contains(QChar(0)));
    FUZZ_CHECK(text.size() <= int(raw.size()));

    std::string bytes = "before";
    StringConversion::toBytes(bytes, text);
    FUZZ_CHECK(bytes.find('\0') == std::string::npos);
    QString back;
    StringConversion::fromBytes(back, bytes);
    // Decoding drops one leading byte-order mark, so a text that starts with
    // U+FEFF (from two marks in a row) loses it on the way back.
    FUZZ_CHECK(back == text || (text.startsWith(QChar(0xFEFF)) && back == text.mid(1)));

    checkShortened(text, limit);
    // Texts from elsewhere may hold unpaired surrogates: the same bytes read
    // as UTF-16.
    const QString utf16(reinterpret_cast<const QChar *>(raw.data()), int(raw.size() / 2));
    checkShortened(utf16, limit);
    return 0;
}
