// The heading counters of a case's check chapters: "1. …", "1) …" and the levels below.
#pragma once

#include <cstdint>

namespace quorvel {

struct HeadingCounters {
    std::int16_t ChapterNo = 0;
    std::int16_t SectionNo = 0;
    std::int16_t SubSectionNo = 0;
    std::int16_t SubSubSectionNo = 0;
};

}  // namespace quorvel
