#!/usr/bin/env python3
"""Checks every source folder's includes against what its README.md allows.

A source folder is one holding C or C++ sources, headers, forms, Python or a CMakeLists.txt, and has a
README.md saying what lives there. Where it holds more than a CMakeLists.txt, the README has exactly
one line

    May include: <item>, <item>, ...

where each item is a folder of this tree, relative to the top ("appdata", "platform/sdk/include"), or a
library named in LIBRARIES below ("QtWidgets", "pugixml"); a note in parentheses after an item is for
the reader and ignored. "none" stands alone for an empty list. The folder's own headers, the C and C++
standard libraries and POSIX are always allowed and never listed.

Every #include "..." and #include <...> is resolved to the folder that owns the header (the folder the
header file lives in) or to the library that brings it, and must be the folder itself or an item of its
line.

The folder whose headers or library the others must not reach says so itself, so that no other README can
simply name it: "Seen only by: <folder>, ..." lets only those folders (with their subfolders) include the
folder's headers; "Keeps to itself: <library>, ..." lets only the folder and those of its "Seen only by"
include the library. A README naming what another keeps from it is a fault even before any include does.

The CMake targets are held to the same lines: a target that links a library of the tree whose public
include folder its folder may not include links something its code does not use.

Exit status 0 when everything agrees, 1 with one line per fault otherwise.

Usage: folder_includes.py [--root DIR] [--qt-include DIR...] [--skip DIR]... [--suggest]
--suggest prints, for each folder, what it includes today (a starting point for a new README line) and
what its README names that nothing includes.
"""

import argparse
import glob
import os
import re
import sys

SOURCE_SUFFIXES = ('.cpp', '.cc', '.c', '.h', '.hpp')
FOLDER_MARKERS = SOURCE_SUFFIXES + ('.ui', '.py')
LINE_PREFIX = 'May include:'
SEEN_PREFIX = 'Seen only by:'
KEEPS_PREFIX = 'Keeps to itself:'
INCLUDE_RE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')

# Libraries outside this tree, by the include path that brings them: (prefix or exact name, library).
# The X11 entries are apart so that a folder may type through XTest without being able to record.
LIBRARY_HEADERS = [
    ('X11/extensions/record.h', 'XRecord'),
    ('X11/extensions/XTest.h', 'XTest'),
    ('X11/', 'Xlib'),
    ('xcb/', 'xcb'),
    ('pulse/', 'PulseAudio'),
    ('pugixml.hpp', 'pugixml'),
    ('hidapi.h', 'hidapi'),
    ('hidapi/', 'hidapi'),
    ('cJSON.h', 'cJSON'),
    ('cjson/', 'cJSON'),
    ('fftw3.h', 'FFTW'),
    ('libudev.h', 'libudev'),
    ('fontconfig/', 'fontconfig'),
    ('gtest/', 'GoogleTest'),
    ('gmock/', 'GoogleTest'),
    ('benchmark/', 'GoogleBenchmark'),
]
QT_MODULES = ['QtCore', 'QtGui', 'QtWidgets', 'QtNetwork', 'QtMultimedia', 'QtTest', 'QtX11Extras', 'QtSvg',
              'QtDBus']
LIBRARIES = set(lib for _, lib in LIBRARY_HEADERS) | set(QT_MODULES)

CXX_STANDARD = set('''
algorithm any array atomic bitset cassert cctype cerrno cfenv cfloat charconv chrono cinttypes climits clocale
cmath codecvt complex condition_variable csetjmp csignal cstdarg cstddef cstdint cstdio cstdlib cstring ctime
cuchar cwchar cwctype deque exception execution filesystem forward_list fstream functional future
initializer_list iomanip ios iosfwd iostream istream iterator limits list locale map memory memory_resource
mutex new numeric optional ostream queue random ratio regex scoped_allocator set shared_mutex sstream stack
stdexcept streambuf string string_view system_error thread tuple type_traits typeindex typeinfo
unordered_map unordered_set utility valarray variant vector
'''.split())
# The C library and POSIX as glibc and the kernel headers install them.
C_SYSTEM = set('''
aio.h alloca.h arpa/inet.h assert.h byteswap.h complex.h cpio.h ctype.h dirent.h dlfcn.h elf.h endian.h err.h
errno.h execinfo.h fcntl.h features.h fenv.h float.h fnmatch.h ftw.h getopt.h glob.h grp.h iconv.h
ifaddrs.h inttypes.h langinfo.h libgen.h limits.h link.h locale.h malloc.h math.h mntent.h netdb.h
net/if.h netinet/in.h netinet/tcp.h nl_types.h paths.h poll.h pthread.h pwd.h regex.h sched.h search.h
semaphore.h setjmp.h signal.h spawn.h stdarg.h stdbool.h stddef.h stdint.h stdio.h stdlib.h string.h
strings.h syslog.h termios.h time.h ucontext.h unistd.h utime.h utmp.h wchar.h wctype.h wordexp.h
'''.split())
# The compiler's own vector intrinsics.
C_SYSTEM |= set('xmmintrin.h emmintrin.h pmmintrin.h tmmintrin.h smmintrin.h nmmintrin.h immintrin.h arm_neon.h'.split())
C_SYSTEM_PREFIXES = ('sys/', 'linux/', 'asm/', 'bits/')


class Fault(Exception):
    pass


def relative(path, root):
    rel = os.path.relpath(path, root)
    return '' if rel == '.' else rel.replace(os.sep, '/')


def walk_tree(root, skips):
    """Yields (folder, file names) for every folder below root, leaving out build trees and hidden ones."""
    skips = set(os.path.realpath(s) for s in skips)
    for here, dirs, files in os.walk(root):
        dirs[:] = sorted(d for d in dirs
                         if not d.startswith('.')
                         and os.path.realpath(os.path.join(here, d)) not in skips
                         and not os.path.exists(os.path.join(here, d, 'CMakeCache.txt')))
        yield here, files


class Tree:
    def __init__(self, root, skips):
        self.root = os.path.abspath(root)
        self.source_folders = {}  # folder (relative) -> sorted source files in it
        self.code_folders = set()  # source folders holding more than a CMakeLists.txt
        self.headers = {}  # relative header path -> owning folder
        self.forms = set()  # relative paths of .ui files, whose ui_*.h the build generates beside them
        for here, files in walk_tree(self.root, skips):
            rel = relative(here, self.root)
            if any(f.endswith(FOLDER_MARKERS) for f in files):
                self.code_folders.add(rel)
            if rel in self.code_folders or 'CMakeLists.txt' in files:
                self.source_folders[rel] = sorted(f for f in files if f.endswith(SOURCE_SUFFIXES))
            for f in files:
                path = f if not rel else rel + '/' + f
                if f.endswith(('.h', '.hpp')):
                    self.headers[path] = rel
                elif f.endswith('.ui'):
                    self.forms.add(path)

    def folder_exists(self, name):
        return os.path.isdir(os.path.join(self.root, name))

    def project_header(self, name, folder, quoted):
        """The tree's header an include names, or None when it names none. Raises Fault when two match."""
        here = os.path.normpath(os.path.join(folder, name)).replace(os.sep, '/')
        if quoted and here in self.headers:
            return here
        # What the build generates beside the folder's own files: a form's ui_X.h, moc's X.moc for X.cpp
        # and moc_X.cpp for X.h.
        base = os.path.basename(name)
        mine = (folder + '/' if folder else '')
        generated = []
        if base.startswith('ui_') and base.endswith('.h'):
            generated.append(mine + base[3:-2] + '.ui')
        elif base.endswith('.moc'):
            generated.append(mine + base[:-4] + '.cpp')
        elif base.startswith('moc_') and base.endswith('.cpp'):
            generated.append(mine + base[4:-4] + '.h')
        for source in generated:
            if source in self.forms or source in self.headers or os.path.isfile(os.path.join(self.root, source)):
                return source
        matches = sorted(h for h in self.headers if h == name or h.endswith('/' + name))
        if len(matches) > 1:
            raise Fault('matches several headers (%s): which one is found depends on the include order'
                        % ', '.join(matches))
        return matches[0] if matches else None

    def owner(self, header):
        if header in self.headers:
            return self.headers[header]
        return os.path.dirname(header)  # the source of a generated file


class QtHeaders:
    """Finds which Qt module brings a header, from Qt's own include folders."""

    def __init__(self, dirs):
        self.roots = []
        for d in dirs:
            d = d.rstrip('/')
            if os.path.basename(d).startswith('Qt'):
                d = os.path.dirname(d)
            if glob.glob(os.path.join(d, 'QtCore')) and d not in self.roots:
                self.roots.append(d)

    def module(self, name):
        first = name.split('/')[0]
        if '/' in name and first.startswith('Qt'):
            return first
        for root in self.roots:
            for module_dir in sorted(glob.glob(os.path.join(root, 'Qt*'))):
                if os.path.isfile(os.path.join(module_dir, name)):
                    return os.path.basename(module_dir)
        return None


def default_qt_dirs():
    return glob.glob('/usr/include/*/qt5') + glob.glob('/usr/include/qt5')


def library_of(name, qt):
    for prefix, lib in LIBRARY_HEADERS:
        if name == prefix or (prefix.endswith('/') and name.startswith(prefix)):
            return lib
    if name in CXX_STANDARD or name in C_SYSTEM or name.startswith(C_SYSTEM_PREFIXES):
        return ''
    if name.startswith('Q'):
        return qt.module(name)
    return None


class Rules:
    """What a folder's README says: what its code may include, and who else may see it."""

    def __init__(self):
        self.folders = set()  # May include: folders
        self.libs = set()  # May include: libraries
        self.seen_by = None  # Seen only by: folders (each with its subfolders), None when anyone may
        self.keeps = set()  # Keeps to itself: libraries no folder outside it and its Seen only by may use


def parse_items(text, tree, shown, faults):
    """The items of one README line as (folders, libraries), notes in parentheses left out."""
    items = [i.strip().rstrip('/.') for i in re.sub(r'\([^)]*\)', '', text).split(',') if i.strip()]
    folders, libs = set(), set()
    if items == ['none']:
        return folders, libs
    for item in items:
        if item in LIBRARIES:
            libs.add(item)
        elif tree.folder_exists(item):
            folders.add(item)
        else:
            faults.append('%s: "%s" is neither a folder of the tree nor a known library (%s)'
                          % (shown, item, ', '.join(sorted(LIBRARIES))))
    return folders, libs


def read_rules(tree, folder):
    """The folder's README as Rules; raises Fault when it is missing or a line is wrong."""
    readme = os.path.join(tree.root, folder, 'README.md')
    shown = readme_name(folder)
    if not os.path.isfile(readme):
        raise Fault('%s: missing; every source folder says what lives there and what it may include'
                    % shown)
    with open(readme, encoding='utf-8') as f:
        text = [l.strip() for l in f]
    found = {prefix: [l[len(prefix):] for l in text if l.startswith(prefix)]
             for prefix in (LINE_PREFIX, SEEN_PREFIX, KEEPS_PREFIX)}
    rules, faults = Rules(), []
    if found[LINE_PREFIX] or folder in tree.code_folders:
        if len(found[LINE_PREFIX]) != 1:
            raise Fault('%s: needs exactly one line "%s <folder or library>, ..." (has %d)'
                        % (shown, LINE_PREFIX, len(found[LINE_PREFIX])))
        rules.folders, rules.libs = parse_items(found[LINE_PREFIX][0], tree, shown, faults)
    for prefix in (SEEN_PREFIX, KEEPS_PREFIX):
        if len(found[prefix]) > 1:
            faults.append('%s: more than one line "%s"' % (shown, prefix))
    if found[SEEN_PREFIX]:
        rules.seen_by, libs = parse_items(found[SEEN_PREFIX][0], tree, shown, faults)
        if libs:
            faults.append('%s: "%s" names folders only' % (shown, SEEN_PREFIX))
    if found[KEEPS_PREFIX]:
        folders, rules.keeps = parse_items(found[KEEPS_PREFIX][0], tree, shown, faults)
        if folders:
            faults.append('%s: "%s" names libraries only' % (shown, KEEPS_PREFIX))
    if faults:
        raise Fault('\n'.join(faults))
    return rules


def readme_name(folder):
    return (folder + '/' if folder else '') + 'README.md'


def within(folder, places):
    return any(folder == p or folder.startswith(p + '/') for p in places)


def owner_faults(rules):
    """Lines that name a folder or library its owner keeps from them."""
    faults = []
    keepers = {}
    for folder, r in sorted(rules.items()):
        for lib in sorted(r.keeps):
            if lib in keepers:
                faults.append('%s: keeps %s to itself, but %s does already'
                              % (readme_name(folder), lib, readme_name(keepers[lib])))
            keepers.setdefault(lib, folder)
    for folder, r in sorted(rules.items()):
        for other in sorted(r.folders):
            seen_by = rules[other].seen_by if other in rules else None
            if seen_by is not None and not within(folder, seen_by | {other}):
                faults.append('%s: names %s, which %s shows only to %s (%s %s)'
                              % (readme_name(folder), other, readme_name(other), ', '.join(sorted(seen_by)),
                                 SEEN_PREFIX, ', '.join(sorted(seen_by))))
        for lib in sorted(r.libs):
            keeper = keepers.get(lib)
            if keeper is None or keeper == folder:
                continue
            seen_by = rules[keeper].seen_by or set()
            if not within(folder, seen_by):
                faults.append('%s: names %s, which %s keeps to itself (%s %s)'
                              % (readme_name(folder), lib, readme_name(keeper), KEEPS_PREFIX, lib))
    return faults


def scan(tree, qt):
    """Yields (folder, file, line number, include text, what it resolves to: ('folder'|'lib', name))."""
    for folder, files in sorted(tree.source_folders.items()):
        for name in files:
            shown = (folder + '/' if folder else '') + name
            with open(os.path.join(tree.root, folder, name), encoding='utf-8', errors='replace') as f:
                for number, line in enumerate(f, 1):
                    m = INCLUDE_RE.match(line)
                    if not m:
                        continue
                    include = m.group(1) + m.group(2) + ('"' if m.group(1) == '"' else '>')
                    try:
                        header = tree.project_header(m.group(2), folder, m.group(1) == '"')
                    except Fault as fault:
                        yield folder, shown, number, include, ('fault', str(fault))
                        continue
                    if header is not None:
                        yield folder, shown, number, include, ('folder', tree.owner(header))
                        continue
                    lib = library_of(m.group(2), qt)
                    if lib is None:
                        yield folder, shown, number, include, (
                            'fault', 'is no header of this tree nor of a known library')
                    elif lib:
                        yield folder, shown, number, include, ('lib', lib)


CMAKE_CALL_RE = re.compile(r'\b(add_library|add_executable|target_sources|target_include_directories|target_link_libraries)'
                           r'\(\s*([\w${}.-]+)([^)]*)\)')
CMAKE_HELPER_RE = re.compile(r'\bcorvyn_add_(?:test|bench)\((.*?)\)\s*$', re.S | re.M)
CMAKE_KEYWORDS = {'PUBLIC', 'PRIVATE', 'INTERFACE', 'STATIC', 'SHARED', 'MODULE', 'OBJECT', 'SYSTEM', 'BEFORE'}


def cmake_links(tree):
    """From every CMakeLists.txt: (CMakeLists, target, folders of its code, linked target, that target's
    public include folders) for each link to a target of the tree that shows headers to its users."""
    defined, seen_at, links = {}, {}, []
    for folder in sorted(tree.source_folders):
        path = os.path.join(tree.root, folder, 'CMakeLists.txt')
        if not os.path.isfile(path):
            continue
        with open(path, encoding='utf-8') as f:
            text = '\n'.join(line.split('#')[0] for line in f)
        here = os.path.join(tree.root, folder)

        def place(word):
            for var, value in (('${CMAKE_CURRENT_SOURCE_DIR}', here), ('${PROJECT_SOURCE_DIR}', tree.root),
                               ('${CMAKE_SOURCE_DIR}', tree.root)):
                word = word.replace(var, value)
            return None if '$' in word else relative(os.path.normpath(os.path.join(here, word)), tree.root)

        shown = readme_name(folder).replace('README.md', 'CMakeLists.txt')
        for call, name, rest in CMAKE_CALL_RE.findall(text):
            words = rest.split()
            if call in ('add_library', 'add_executable'):
                if 'INTERFACE' in words[:1]:
                    continue  # a bundle of other targets: its users are checked, not it
                sources = [place(w) for w in words if w.endswith(SOURCE_SUFFIXES)]
                folders = set(os.path.dirname(w) for w in sources if w is not None)
                defined.setdefault(name, set()).update(folders or {folder})
            elif call == 'target_sources':
                sources = [place(w) for w in words if w.endswith(SOURCE_SUFFIXES)]
                defined.setdefault(name, set()).update(os.path.dirname(w) for w in sources if w is not None)
            elif call == 'target_include_directories':
                mode = None
                for w in words:
                    if w in CMAKE_KEYWORDS:
                        mode = w
                    elif mode in ('PUBLIC', 'INTERFACE') and place(w) is not None:
                        seen_at.setdefault(name, []).append(place(w))
            else:
                links.append((shown, name, [w for w in words if w not in CMAKE_KEYWORDS]))
        for body in CMAKE_HELPER_RE.findall(text):
            words = body.split()
            if 'NAME' not in words or 'LIBS' not in words:
                continue
            name = words[words.index('NAME') + 1]
            defined.setdefault(name, set()).add(folder)
            libs = []
            for w in words[words.index('LIBS') + 1:]:
                if w in ('NAME', 'SOURCES', 'APP', 'LABELS', 'ENV', 'TIMEOUT'):
                    break
                libs.append(w)
            links.append((shown, name, libs))
    for shown, name, libs in links:
        if name not in defined:
            continue
        for lib in libs:
            if lib in seen_at:
                yield shown, name, defined[name], lib, seen_at[lib]


def link_faults(tree, rules):
    """Links to a library whose headers the linking folder may not include: a link it does not use."""
    faults = []
    for shown, target, folders, lib, places in cmake_links(tree):
        folders = sorted(f for f in folders if f in rules)
        if not folders:
            continue
        reach = set(folders).union(*(rules[f].folders for f in folders))
        if any(p in reach or any(r.startswith(p + '/') for r in reach) for p in places):
            continue
        faults.append('%s: %s links %s, whose headers (%s) %s does not allow: link only what the code '
                      'includes' % (shown, target, lib, ', '.join(places),
                                    ' or '.join(readme_name(f) for f in folders)))
    return faults


def check(tree, qt):
    faults = []
    rules = {}
    for folder in sorted(tree.source_folders):
        try:
            rules[folder] = read_rules(tree, folder)
        except Fault as fault:
            faults.extend(str(fault).split('\n'))
    faults.extend(owner_faults(rules))
    faults.extend(link_faults(tree, rules))
    for folder, shown, number, include, (kind, what) in scan(tree, qt):
        where = '%s:%d: #include %s' % (shown, number, include)
        if kind == 'fault':
            faults.append('%s %s' % (where, what))
            continue
        if folder not in rules or (kind == 'folder' and what == folder):
            continue
        r = rules[folder]
        if (kind == 'folder' and what not in r.folders) or (kind == 'lib' and what not in r.libs):
            owner = what if kind == 'lib' else (what or 'the top folder')
            faults.append('%s reaches %s, which %s does not allow (%s %s)'
                          % (where, owner, readme_name(folder), LINE_PREFIX,
                             ', '.join(sorted(r.folders) + sorted(r.libs)) or 'none'))
    return faults


def suggest(tree, qt):
    uses = {folder: set() for folder in tree.source_folders}
    for folder, _, _, _, (kind, what) in scan(tree, qt):
        if kind in ('folder', 'lib') and what != folder:
            uses[folder].add((kind, what))
    for folder in sorted(uses):
        items = sorted(w for k, w in uses[folder] if k == 'folder') + sorted(
            w for k, w in uses[folder] if k == 'lib')
        line = '%-32s %s %s' % (folder or '.', LINE_PREFIX, ', '.join(items) or 'none')
        try:
            r = read_rules(tree, folder)
            unused = sorted((r.folders | r.libs) - set(items))
            if unused:
                line += '   (the README also names: %s)' % ', '.join(unused)
        except Fault:
            line += '   (the README has no valid line yet)'
        print(line)


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.split('\n')[0])
    parser.add_argument('--root', default=os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..'))
    parser.add_argument('--qt-include', action='extend', nargs='+', default=[])
    parser.add_argument('--skip', action='append', default=[])
    parser.add_argument('--suggest', action='store_true')
    args = parser.parse_args(argv)
    tree = Tree(args.root, args.skip)
    qt = QtHeaders(args.qt_include or default_qt_dirs())
    if args.suggest:
        suggest(tree, qt)
        return 0
    faults = check(tree, qt)
    for fault in faults:
        print(fault)
    if faults:
        print('%d fault(s) in %d source folders: move the include behind an interface the folder may use, '
              'or, where the dependency is right, name it in the README\'s line' % (len(faults), len(tree.source_folders)))
        return 1
    print('%d source folders include only what their README.md allows' % len(tree.source_folders))
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
