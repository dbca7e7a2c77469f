// The program's number-to-text conversions, as the report and the settings files write numbers.
//
// A Single keeps up to 7 significant digits, a Double up to 15; trailing zeros are dropped. A value
// whose plain decimal form would need more digits than that is written in E notation ("1E+07",
// "1.234568E+07", "3.333333E-02"); otherwise it is written plainly ("1234567", ".0000001").
#pragma once

#include <QString>
#include <cstdint>

namespace platform::text {

// Str: a blank where the minus sign would stand, no zero before the point: 0.855f -> " .855",
// -0.5f -> "-.5", 200 -> " 200". The trimmed result is the report's "as entered" form.
QString Str(float value);
QString Str(double value);
QString Str(std::int16_t value);
QString Str(std::int32_t value);

// CStr (and Format without a pattern): no leading blank, a zero before the point: 0.855f -> "0.855".
QString CStr(float value);
QString CStr(double value);
QString CStr(std::int16_t value);
QString CStr(std::int32_t value);

// CStr of a Single with as many digits as it takes to read back as that very Single (up to 9): "175",
// "10.3", "1E+07" as CStr writes them, but "175.00001" and "16777216" where seven digits would change it.
QString CStrRoundTrip(float value);

// Str without its leading blank: ".855", "-.5", "200" (the report's "as entered"/plain form).
QString plainText(float value);
QString plainText(double value);

}  // namespace platform::text
