#!/usr/bin/env python3
"""scripts/check-layers against a small tree (layer_fixture/) that keeps every rule, and against
copies of it that each break one rule: the check must pass the first and name each fault."""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
FIXTURE = os.path.join(HERE, "layer_fixture")
SCRIPT = os.path.join(HERE, "..", "..", "scripts", "check-layers")

# (what breaks, [(file, old text or None to append, new text)], a fault line the check prints)
CASES = [
    ("a second library in a folder",
     [("src/base/CMakeLists.txt", None, "add_library(fx_base_extra STATIC extra.cpp)"),
      ("src/base/extra.cpp", None, "int extra() { return 2; }")],
     "src/base/ holds more than one library: fx_base, fx_base_extra"),
    ("a library that builds another folder's source",
     [("src/core/CMakeLists.txt", None,
       "target_sources(fx_core PRIVATE ${PROJECT_SOURCE_DIR}/src/top/top.cpp)")],
     "src/core/CMakeLists.txt:7: fx_core of src/core/ spans folders: it builds src/top/top.cpp"),
    ("a source that no library builds",
     [("src/base/stray.cpp", None, "int stray() { return 3; }")],
     "src/base/stray.cpp is built by no library"),
    ("a folder of code without a row",
     [("src/extra/extra.h", None, "#pragma once")],
     "src/extra/ holds code but has no row in the layer table"),
    ("a row whose folder builds another library",
     [("docs/ARCHITECTURE.md", "`fx_top`", "`fx_summit`")],
     "src/top/: the table gives it fx_summit, but its CMakeLists.txt makes fx_top"),
    ("a row that may use a folder below it",
     [("docs/ARCHITECTURE.md", "| `fx_base` | the standard library only |",
       "| `fx_base` | `top/` |")],
     "docs/ARCHITECTURE.md:9: base/ may use top/, which is below it: the arrows point down "
     "the table"),
    ("an include of a folder the row does not name",
     [("src/base/base.cpp", '#include "base/base.h"',
       '#include "base/base.h"\n#include "texts/texts.h"')],
     "src/base/base.cpp:2: includes texts/texts.h: base/ may not use texts/"),
    ("a link to a library of a folder the row does not name",
     [("src/texts/CMakeLists.txt", None, "target_link_libraries(fx_texts PRIVATE fx_core)")],
     "src/texts/CMakeLists.txt:3: fx_texts links fx_core: texts/ may not use core/"),
    ("a link to an outside library the row does not name",
     [("src/base/CMakeLists.txt", None, "target_link_libraries(fx_base PUBLIC Ext::Lib)")],
     "src/base/CMakeLists.txt:2: fx_base links Ext::Lib, which the table does not give base/"),
    ("a generated header the row does not name",
     [("apps/tool/main.cpp", '#include "top/top.h"', '#include "top/top.h"\n#include "version.h"')],
     'apps/tool/main.cpp:2: includes "version.h" of fx_version, which the table does not give '
     "apps/tool/"),
    ("an include of a file that is not there",
     [("src/top/top.h", "#pragma once", '#pragma once\n#include "core/gone.h"')],
     'src/top/top.h:2: includes "core/gone.h", which is no file of the tree'),
    ("a library named by a variable",
     [("src/top/CMakeLists.txt", None, "target_link_libraries(fx_top PRIVATE ${MORE_LIBS})")],
     "src/top/CMakeLists.txt:3: ${MORE_LIBS} is a variable this check cannot follow"),
    ("a circle between two folders",
     [("src/texts/texts.cpp", '#include "texts/texts.h"',
       '#include "texts/texts.h"\n#include "top/top.h"')],
     "circle among folders: texts/ -> top/ -> texts/ (src/texts/texts.cpp:2, src/top/top.cpp:4)"),
    ("an include of the folder a row never uses",
     [("src/core/core.cpp", '#include "core.h"', '#include "core.h"\n#include "texts/texts.h"')],
     "src/core/core.cpp:2: includes texts/texts.h: core/ may not use texts/"),
    ("a header of a folder the row uses that pulls in one it never uses",
     [("src/bridge/bridge.h", '#include "base/base.h"',
       '#include "base/base.h"\n#include "texts/texts.h"')],
     "src/core/core.h:2: includes src/bridge/bridge.h, which reaches src/texts/texts.h: core/ "
     "uses nothing of texts/"),
    ("a link to the library of a folder a row never uses",
     [("src/core/CMakeLists.txt", None, "target_link_libraries(fx_core PRIVATE fx_texts)")],
     "src/core/CMakeLists.txt:7: fx_core links fx_texts: core/ may not use texts/"),
]


def run_check(root):
    return subprocess.run([sys.executable, SCRIPT, "--root", root], capture_output=True,
                          text=True, check=False)


def apply(root, edits):
    for name, old, new in edits:
        path = os.path.join(root, name)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        text = ""
        if os.path.exists(path):
            with open(path, encoding="utf-8") as f:
                text = f.read()
        if old is None:
            text += new + "\n"
        else:
            if old not in text:
                raise AssertionError(f"{name} holds no {old!r}")
            text = text.replace(old, new, 1)
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)


class CheckLayersTest(unittest.TestCase):
    def test_the_fixture_keeps_every_rule_and_the_table_shows_its_arrows(self):
        run = run_check(FIXTURE)
        self.assertEqual(run.returncode, 0, run.stderr)
        self.assertEqual(run.stderr, "")
        lines = [line.split() for line in run.stdout.splitlines()]
        self.assertIn(["src/core/", "fx_core", "bridge/,", "Ext::Lib;", "never", "texts/"], lines)
        self.assertIn(["src/top/", "fx_top", "texts/,", "core/,", "fx_version"], lines)
        self.assertIn(["apps/tool/", "fx_tool", "top/"], lines)
        self.assertIn("6 folders, one library each", run.stdout)

    def test_each_broken_rule_fails_with_its_own_line(self):
        for label, edits, fault in CASES:
            with self.subTest(label), tempfile.TemporaryDirectory() as root:
                tree = os.path.join(root, "tree")
                shutil.copytree(FIXTURE, tree)
                apply(tree, edits)
                run = run_check(tree)
                self.assertEqual(run.returncode, 1, run.stdout)
                self.assertIn(fault, run.stderr)
                self.assertEqual(run.stdout, "", "nothing is shown as passing")


if __name__ == "__main__":
    unittest.main()
