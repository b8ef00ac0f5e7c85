# The programs and the command are linked statically by default, the C library and the C++
# runtime within them (a static PIE, so the address space is still randomised): loading
# shared libraries and their relocations was most of their start-up. Where the toolchain
# cannot make a static PIE, only the C++ runtime is linked in. A packager who wants the
# system's shared libraries configures -DMIXMATE_STATIC_RUNTIME=OFF.
option(MIXMATE_STATIC_RUNTIME "Link the programs and the command statically" ON)

if(MIXMATE_STATIC_RUNTIME)
  include(CheckCXXSourceCompiles)
  set(CMAKE_REQUIRED_LINK_OPTIONS -static-pie)
  check_cxx_source_compiles("#include <string>\nint main() { return std::string(\"x\").size() == 1 ? 0 : 1; }"
                            MIXMATE_HAS_STATIC_PIE)
  unset(CMAKE_REQUIRED_LINK_OPTIONS)
endif()

# How the programs and the command are linked: statically as above, and without the code
# nothing calls (fewer pages to map at start-up).
function(mixmate_link_program target)
  target_link_options(${target} PRIVATE -Wl,--gc-sections)
  if(NOT MIXMATE_STATIC_RUNTIME)
    return()
  elseif(MIXMATE_HAS_STATIC_PIE)
    target_link_options(${target} PRIVATE -static-pie)
  else()
    target_link_options(${target} PRIVATE -static-libstdc++ -static-libgcc)
  endif()
endfunction()
