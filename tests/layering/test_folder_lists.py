#!/usr/bin/env python3
"""The build's folder lists on small projects of their own: a listed folder that is not there and a
folder with a CMakeLists.txt that no list names both stop the configure, naming the folder; a complete
list configures and adds each folder once, in the order given."""

import os
import subprocess
import sys
import tempfile
import unittest

HELPERS = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'cmake', 'CorvynHelpers.cmake')
CMAKE = os.environ.get('CMAKE_COMMAND', 'cmake')


def project(folders_call):
    return ('cmake_minimum_required(VERSION 3.19)\nproject(lists LANGUAGES NONE)\n'
            'include(%s)\n%s\n' % (os.path.abspath(HELPERS).replace('\\', '/'), folders_call))


# (what, top CMakeLists call, subfolders with a CMakeLists.txt, configure succeeds, text expected in the output)
CASES = [
    ('every folder listed', 'corvyn_add_folders(low high)', ['low', 'high'], True,
     'added low\n-- added high'),
    ('a folder added by hand elsewhere', 'corvyn_add_folders(low ADDED_ELSEWHERE high)\ncorvyn_add_folder(high)',
     ['low', 'high'], True, 'added low\n-- added high'),
    ('a listed folder that is not there', 'corvyn_add_folders(low gone)', ['low'], False,
     'gone: named in'),
    ('a listed folder without its CMakeLists.txt', 'corvyn_add_folders(low empty)', ['low'], False,
     'empty: named in'),
    ('a folder left out of the list', 'corvyn_add_folders(low)', ['low', 'forgotten'], False,
     'forgotten has a CMakeLists.txt but is missing from the folder list'),
]


class FolderListsTest(unittest.TestCase):
    def test_folder_lists(self):
        for what, call, folders, succeeds, expected in CASES:
            with self.subTest(what), tempfile.TemporaryDirectory() as tmp:
                source = os.path.join(tmp, 'src')
                os.makedirs(os.path.join(source, 'empty'))
                with open(os.path.join(source, 'CMakeLists.txt'), 'w') as f:
                    f.write(project(call))
                for folder in folders:
                    os.makedirs(os.path.join(source, folder), exist_ok=True)
                    with open(os.path.join(source, folder, 'CMakeLists.txt'), 'w') as f:
                        f.write('message(STATUS "added %s")\n' % folder)
                run = subprocess.run([CMAKE, '-S', source, '-B', os.path.join(tmp, 'build')],
                                     capture_output=True, text=True)
                output = ' '.join((run.stdout + run.stderr).split())  # CMake wraps its messages
                self.assertEqual(run.returncode == 0, succeeds, output)
                self.assertIn(' '.join(expected.split()), output)


if __name__ == '__main__':
    unittest.main()
