"""What the CMakeLists.txt files of a tree make and link, read without running CMake: every
add_library, add_executable, target_sources, target_link_libraries, the include folders in the
build tree and the files configure_file writes. Conditions are not followed, so a rule held
against this holds in every configuration. For scripts/check-layers."""

import os
import re

SOURCE_KEYWORDS = {"STATIC", "SHARED", "MODULE", "OBJECT", "INTERFACE", "EXCLUDE_FROM_ALL",
                   "WIN32", "MACOSX_BUNDLE", "PUBLIC", "PRIVATE"}
LINK_KEYWORDS = {"PUBLIC", "PRIVATE", "INTERFACE", "LINK_PUBLIC", "LINK_PRIVATE", "debug",
                 "optimized", "general"}


def cmake_commands(path):
    """(command, arguments, line) for each command of a CMakeLists.txt, comments left out."""
    with open(path, encoding="utf-8") as f:
        text = f.read()
    commands, i, line = [], 0, 1
    name = re.compile(r"[A-Za-z_][A-Za-z0-9_]*[ \t]*\(")
    while i < len(text):
        if text[i] == "#":
            i = text.find("\n", i)
            i = len(text) if i < 0 else i
            continue
        starts_a_word = i == 0 or not (text[i - 1].isalnum() or text[i - 1] == "_")
        m = name.match(text, i) if starts_a_word else None
        if not m:
            line += text[i] == "\n"
            i += 1
            continue
        start, depth, args, word, quoted = line, 0, [], "", False
        k = m.end() - 1
        while k < len(text):
            ch = text[k]
            line += ch == "\n"
            if quoted:
                quoted = ch != '"'
                word += ch if quoted else ""
            elif ch == '"':
                quoted = True
            elif ch == "#":
                while k + 1 < len(text) and text[k + 1] != "\n":
                    k += 1
            elif ch in "()":
                depth += 1 if ch == "(" else -1
                if depth == 0:
                    break
                if depth > 1 or ch == ")":
                    word += ch
            elif ch.isspace():
                if word:
                    args.append(word)
                word = ""
            else:
                word += ch
            k += 1
        if word:
            args.append(word)
        commands.append((m.group(0).rstrip(" \t(").lower(), args, start))
        i = k + 1
    return commands


class Build:
    """The targets of the root's CMakeLists.txt and of those under the folders TOPS."""

    def __init__(self, root, tops, faults):
        self.folder_of = {}     # target -> the folder whose CMakeLists.txt adds it
        self.sources = {}       # target -> [(file from the root, where)]
        self.links = {}         # target -> [(library, where)]
        self.include_dirs = {}  # target -> its include folders in the build tree
        self.configured = set() # the files configure_file writes
        lists = ["CMakeLists.txt"] + sorted(
            os.path.relpath(os.path.join(folder, "CMakeLists.txt"), root)
            for top in tops for folder, _, files in os.walk(os.path.join(root, top))
            if "CMakeLists.txt" in files)
        for shown in lists:
            if os.path.isfile(os.path.join(root, shown)):
                self.read(root, shown.replace(os.sep, "/"), faults)

    def read(self, root, shown, faults):
        here = os.path.dirname(shown) or "."

        def readable(item, where):
            if "${" in item or "$<" in item:
                faults.append(f"{where}: {item} is a variable this check cannot follow; name "
                              "the file or the library")
                return False
            return True

        for command, args, line in cmake_commands(os.path.join(root, shown)):
            where = f"{shown}:{line}"
            if not args:
                continue
            target, items = args[0], args[1:]
            if command in ("add_library", "add_executable"):
                if "IMPORTED" in items or "ALIAS" in items:
                    continue
                if self.folder_of.setdefault(target, here) != here:
                    faults.append(f"{where}: {target} is added a second time")
                self.sources.setdefault(target, [])
                command = "target_sources"
            if command == "target_sources":
                for item in items:
                    base = here
                    for variable, folder in (("${PROJECT_SOURCE_DIR}/", "."),
                                             ("${CMAKE_SOURCE_DIR}/", "."),
                                             ("${CMAKE_CURRENT_SOURCE_DIR}/", here)):
                        if item.startswith(variable):
                            base, item = folder, item[len(variable):]
                    if item not in SOURCE_KEYWORDS and readable(item, where):
                        file = os.path.normpath(os.path.join(base, item)).replace(os.sep, "/")
                        self.sources.setdefault(target, []).append((file, where))
            elif command == "target_link_libraries":
                for item in items:
                    if item not in LINK_KEYWORDS and readable(item, where):
                        self.links.setdefault(target, []).append((item, where))
            elif command == "target_include_directories":
                self.include_dirs.setdefault(target, []).extend(
                    i for i in items if i.startswith("${PROJECT_BINARY_DIR}"))
            elif command == "configure_file" and len(args) >= 2:
                self.configured.add(args[1])

    def owner_of_configured(self, name):
        """The target whose include folders hold NAME, a header that configure_file writes."""
        return next((t for t, dirs in self.include_dirs.items()
                     if any(f"{d}/{name}" in self.configured for d in dirs)), None)
