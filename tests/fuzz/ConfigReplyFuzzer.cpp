// libFuzzer target of the configuration reply parser.
#include <cstdio>
#include <cstdlib>

#include "ReplyFuzzing.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string problem = FuzzConfigReplies(data, size);
    if (!problem.empty()) {
        std::fprintf(stderr, "%s\n", problem.c_str());
        std::abort();
    }
    return 0;
}
