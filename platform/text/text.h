// Everything of platform::text in one include: the code page 932 codec, the number-to-text
// conversions (Str, CStr, Format), Val and CInt, and the settings-file lines (Print #, Write #, Input #).
#pragma once

#include "platform/text/cp932.h"
#include "platform/text/format.h"
#include "platform/text/input_reader.h"
#include "platform/text/number_text.h"
#include "platform/text/print_line.h"
#include "platform/text/trim.h"
#include "platform/text/val.h"
#include "platform/text/write_line.h"
