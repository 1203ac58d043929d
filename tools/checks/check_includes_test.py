#!/usr/bin/env python3
"""Test of check_includes.py on the small tree under testdata/includes: the
faults it reports are exactly the expected ones (library file vs test file vs
testing/ helper, internal header, third-party header, sub-module)."""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_includes  # noqa: E402

EXPECTED = [
    'sdk/core/lib.cpp:5: #include <nlohmann/json.hpp> needs nlohmann_json::nlohmann_json, '
    'which sdk_core does not list in DEPS',
    'sdk/core/lib.cpp:8: #include "engine/core/internal/detail.h": engine/core/internal/detail.h is an internal '
    'header of engine_core; use its public headers',
    'sdk/core/lib.cpp:9: #include "engine/net/client.h" needs engine_net, which sdk_core does not list in DEPS',
    'sdk/core/lib_test.cpp:4: #include "sdk/core/sub/sub.h" needs sdk_core_sub, which sdk_core does not list in '
    'DEPS or TEST_DEPS',
    'sdk/core/sub/sub.h:2: #include "engine/net/client.h" needs engine_net, which sdk_core_sub does not list in DEPS',
]


def main():
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "testdata", "includes")
    got = check_includes.check(root)
    if got == EXPECTED:
        return 0
    print("unexpected faults:", *[f"  {line}" for line in got if line not in EXPECTED], sep="\n")
    print("missing faults:", *[f"  {line}" for line in EXPECTED if line not in got], sep="\n")
    return 1


if __name__ == "__main__":
    sys.exit(main())
