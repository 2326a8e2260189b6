#pragma once

#include <stdexcept>

// Thrown by the CANIP header codecs for malformed or unsupported input; the
// text names what was wrong.
class CANIPHeaderError : public std::runtime_error
{
public:
    explicit CANIPHeaderError(const char *text);
    ~CANIPHeaderError() override;
};
