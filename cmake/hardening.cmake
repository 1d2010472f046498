# The hardening of every program and library of every build: the package, scripts/test's builds
# and the Windows builds, as far as each toolchain has it (scripts/check-install checks the
# installed programs with readelf).
# - A stack protector on every function with an array or an address taken of a local.
# - _FORTIFY_SOURCE=2 where the code is optimised (the checks need the optimiser's object sizes,
#   and glibc warns without it); not beside the sanitizers, whose own checks it would hide.
# - ELF: the relocations read-only after start-up and every symbol bound at start-up (RELRO,
#   BIND_NOW). PE has neither: its import table is written by the loader, and mingw-w64's ld
#   already marks programs for address randomisation and no-execute data by default.
# - mingw-w64 keeps the stack protector's and _FORTIFY_SOURCE's functions in GCC's libssp, which
#   the driver links as a DLL; it is linked in from its static archive instead, so that the
#   programs need no libssp-0.dll beside them.
add_compile_options(-fstack-protector-strong)
if(NOT QM310_SANITIZE AND NOT QM310_FUZZ)
  add_compile_options(
    "$<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=2>")
endif()
if(WIN32)
  string(APPEND CMAKE_CXX_STANDARD_LIBRARIES " -l:libssp.a")
else()
  add_link_options(LINKER:-z,relro LINKER:-z,now)
endif()
