#!/usr/bin/env python3
"""The include check on small trees of its own: a clean tree passes, and each way a folder can break
its README's line is caught and named (file, include, the folder or library reached, the README)."""

import os
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.dont_write_bytecode = True  # the source tree stays clean
sys.path.insert(0, HERE)
import folder_includes  # noqa: E402

# A tree that keeps every rule: a base below a page with a private part that only it and the checks
# (with their subfolders) see, a capture folder that alone records, a form whose generated header is
# its own, a build folder (skipped) full of includes nobody allows.
CLEAN = {
    'CMakeLists.txt': '',
    'README.md': 'The top: no code of its own.\n',
    'base/README.md': 'The data below every page.\nMay include: base/inner, QtCore\n',
    'base/Base.h': '#pragma once\n#include "Inner.h"\n#include <QString>\n#include <vector>\n#include <sys/stat.h>\n',
    'base/inner/README.md': 'Private to the base.\nMay include: none\nSeen only by: base, checks\n',
    'base/inner/Inner.h': '#pragma once\n',
    'checks/inner/README.md': 'Tests of the inner part.\nMay include: base/inner, Xlib\n',
    'checks/inner/InnerTest.cpp': '#include "Inner.h"\n#include <X11/Xlib.h>\n',
    'page/README.md': 'A page.\nMay include: base (the data), QtWidgets\n',
    'page/Page.h': '#pragma once\n#include "Base.h"\n',
    'page/Page.cpp': '#include "Page.h"\n#include "../base/Base.h"\n#include <QWidget>\n#include <cstdio>\n'
                     '#include "moc_Page.cpp"\n#include "Page.moc"\n',
    'hooks/README.md': 'The global capture.\nMay include: Xlib, XRecord\nKeeps to itself: XRecord (here only)\n',
    'hooks/Hook.cpp': '#include <X11/Xlib.h>\n#include <X11/extensions/record.h>\n#include <unistd.h>\n',
    'input/README.md': 'Typing on the desktop.\nMay include: Xlib, XTest\n',
    'input/Typer.cpp': '#include <X11/Xlib.h>\n#include <X11/extensions/XTest.h>\n',
    'form/README.md': 'A form.\nMay include: QtWidgets\n',
    'form/Form.ui': '<ui/>\n',
    'form/Form.cpp': '#include "ui_Form.h"\n#include <QWidget>\n',
    'base/CMakeLists.txt': 'add_library(base_data STATIC Base.h)\n'
                           'target_include_directories(base_data PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})\n'
                           'add_library(base_inner STATIC inner/Inner.h)\n'
                           'target_include_directories(base_inner PUBLIC inner)\n'
                           'target_link_libraries(base_data PUBLIC base_inner Qt5::Core)\n',
    'page/CMakeLists.txt': 'add_library(page_view STATIC Page.cpp)\n'
                           'target_include_directories(page_view PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})\n'
                           'target_link_libraries(page_view PUBLIC base_data Qt5::Widgets)\n',
    'checks/inner/CMakeLists.txt': 'corvyn_add_test(NAME inner_test SOURCES InnerTest.cpp\n'
                                   '                LIBS base_inner)\n',
    'build/CMakeCache.txt': '',
    'build/gen/Gen.cpp': '#include "Page.h"\n#include <X11/Xlib.h>\n',
}

# (what goes wrong, files changed (None removes one), what the report must say)
FAULTS = [
    ('a lower folder includes a page', {'base/Up.cpp': '#include "Base.h"\n#include "Page.h"\n'},
     ['base/Up.cpp:2: #include "Page.h" reaches page, which base/README.md does not allow '
      '(May include: base/inner, QtCore)']),
    ('a page grabs X11 itself', {'page/Grab.cpp': '#include <X11/Xlib.h>\n'},
     ['page/Grab.cpp:1: #include <X11/Xlib.h> reaches Xlib, which page/README.md does not allow']),
    ('a typer records globally', {'input/Spy.cpp': '#include <X11/extensions/record.h>\n'},
     ['input/Spy.cpp:1: #include <X11/extensions/record.h> reaches XRecord, which input/README.md']),
    ('a Qt module not listed', {'base/View.cpp': '#include <QWidget>\n'},
     ['base/View.cpp:1: #include <QWidget> reaches QtWidgets, which base/README.md does not allow']),
    ('a listed folder does not open its subfolders', {'page/Deep.cpp': '#include "Base.h"\n#include "Inner.h"\n'},
     ['page/Deep.cpp:2: #include "Inner.h" reaches base/inner, which page/README.md does not allow']),
    ('a line naming a folder that shows itself to others only',
     {'page/README.md': 'May include: base, base/inner, QtWidgets\n'},
     ['page/README.md: names base/inner, which base/inner/README.md shows only to base, checks']),
    ('a line naming a library another folder keeps', {'input/README.md': 'May include: Xlib, XTest, XRecord\n'},
     ['input/README.md: names XRecord, which hooks/README.md keeps to itself']),
    ('two folders keeping one library', {'input/README.md': 'May include: Xlib, XTest\nKeeps to itself: XRecord\n'},
     ['input/README.md: keeps XRecord to itself, but hooks/README.md does already']),
    ('an owner line naming the wrong kind', {'form/README.md': 'May include: QtWidgets\nSeen only by: QtCore\n'},
     ['form/README.md: "Seen only by:" names folders only']),
    ('a folder without a README', {'extra/Extra.cpp': '#include "Base.h"\n'},
     ['extra/README.md: missing']),
    ('a README without the line', {'base/README.md': 'The data below every page.\nSeen only by: page\n'},
     ['base/README.md: needs exactly one line "May include: <folder or library>, ..." (has 0)']),
    ('a README with two lines', {'form/README.md': 'May include: QtWidgets\nMay include: QtCore\n'},
     ['form/README.md: needs exactly one line', '(has 2)']),
    ('a README naming a folder that is not there', {'page/README.md': 'May include: base, gone, QtWidgets\n'},
     ['page/README.md: "gone" is neither a folder of the tree nor a known library']),
    ('a header name two folders hold', {'other/README.md': 'May include: none\n', 'other/Base.h': ''},
     ['page/Page.h:2: #include "Base.h" matches several headers (base/Base.h, other/Base.h)']),
    ('a header of no known library', {'page/Odd.cpp': '#include <mystery/thing.h>\n'},
     ['page/Odd.cpp:1: #include <mystery/thing.h> is no header of this tree nor of a known library']),
    ('a library linked whose headers the folder may not include',
     {'base/CMakeLists.txt': 'add_library(base_data STATIC Base.h)\ntarget_link_libraries(base_data PRIVATE page_view)\n'},
     ['base/CMakeLists.txt: base_data links page_view, whose headers (page) base/README.md does not allow']),
    ('a test linking more than it includes',
     {'checks/inner/CMakeLists.txt': 'corvyn_add_test(NAME inner_test SOURCES InnerTest.cpp LIBS base_inner\n'
                                     '                page_view TIMEOUT 5)\n'},
     ['checks/inner/CMakeLists.txt: inner_test links page_view, whose headers (page) checks/inner/README.md']),
    ('a generated form header without its form', {'form/Form.ui': None},
     ['form/Form.cpp:1: #include "ui_Form.h" is no header of this tree']),
    ('a path up and into a folder not listed', {'base/Climb.cpp': '#include "../page/Page.h"\n'},
     ['base/Climb.cpp:1: #include "../page/Page.h" reaches page, which base/README.md does not allow']),
]


class FolderIncludesTest(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.root = os.path.join(self.tmp.name, 'src')
        self.qt = os.path.join(self.tmp.name, 'qt')
        for module, header in (('QtCore', 'QString'), ('QtWidgets', 'QWidget')):
            os.makedirs(os.path.join(self.qt, module))
            open(os.path.join(self.qt, module, header), 'w').close()

    def tearDown(self):
        self.tmp.cleanup()

    def write(self, files):
        for path, text in files.items():
            full = os.path.join(self.root, path)
            if text is None:
                os.remove(full)
                continue
            os.makedirs(os.path.dirname(full), exist_ok=True)
            with open(full, 'w') as f:
                f.write(text)

    def faults(self):
        tree = folder_includes.Tree(self.root, [])
        return folder_includes.check(tree, folder_includes.QtHeaders([self.qt]))

    def test_a_tree_that_keeps_its_lines_passes(self):
        self.write(CLEAN)
        self.assertEqual(self.faults(), [])

    def test_each_breach_is_named(self):
        for what, change, expected in FAULTS:
            with self.subTest(what):
                self.tearDown()
                self.setUp()
                self.write(CLEAN)
                self.write(change)
                report = '\n'.join(self.faults())
                for text in expected:
                    self.assertIn(text, report)

    def test_the_command_fails_on_a_breach_and_passes_without(self):
        self.write(CLEAN)
        command = [sys.executable, os.path.join(HERE, 'folder_includes.py'), '--root', self.root,
                   '--qt-include', os.path.join(self.qt, 'QtCore')]
        clean = subprocess.run(command, capture_output=True, text=True)
        self.assertEqual(clean.returncode, 0, clean.stdout)
        self.write({'base/Up.cpp': '#include "Page.h"\n'})
        broken = subprocess.run(command, capture_output=True, text=True)
        self.assertEqual(broken.returncode, 1)
        self.assertIn('base/Up.cpp:1: #include "Page.h" reaches page', broken.stdout)


if __name__ == '__main__':
    unittest.main()
