#!/usr/bin/env python3
"""Results of GoogleTest cases from the report of a whole run (scripts/wine/run-gtest.sh).

    gtest-case.py --gtest_filter=PATTERN REPORT.xml   one entry: fails when a matching case
                                                      failed or none ran
    gtest-case.py --named REPORT.xml PATTERN...       fails when a case of the report matches
                                                      none of the patterns (it has no entry)

A pattern is a case name as GoogleTest filters it: Suite.Name, or */Suite.Name/* for the
instances of a parameterized case.
"""
import fnmatch
import sys
import xml.etree.ElementTree as ElementTree


def cases(report):
    # Texts a case printed may hold bytes of another encoding than the report's UTF-8.
    with open(report, "rb") as file:
        text = file.read().decode("utf-8", "backslashreplace")
    for case in ElementTree.fromstring(text).iter("testcase"):
        yield f"{case.get('classname')}.{case.get('name')}", case


def result(pattern, report):
    matched = failed = 0
    for name, case in cases(report):
        if not fnmatch.fnmatchcase(name, pattern):
            continue
        matched += 1
        failures = case.findall("failure")
        print(f"{name}: {'FAILED' if failures else case.get('result', 'run')}")
        for failure in failures:
            failed += 1
            print(failure.text or failure.get("message", ""))
    if matched == 0:
        print(f"{pattern}: not in the report {report}", file=sys.stderr)
        return 1
    return 1 if failed else 0


def named(report, patterns):
    unnamed = [name for name, _ in cases(report)
               if not any(fnmatch.fnmatchcase(name, pattern) for pattern in patterns)]
    for name in unnamed:
        print(f"{name}: no ctest entry reads this case (a test name the source scan missed)",
              file=sys.stderr)
    return 1 if unnamed else 0


def main():
    try:
        if sys.argv[1] == "--named":
            return named(sys.argv[2], sys.argv[3:])
        return result(sys.argv[1].removeprefix("--gtest_filter="), sys.argv[2])
    except (OSError, ElementTree.ParseError) as error:
        print(f"no report of the run: {error}", file=sys.stderr)
        return 1


if __name__ == "__main__":
    sys.exit(main())
