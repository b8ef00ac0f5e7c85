# The programs and the command link the C++ runtime statically by default: loading the shared
# libstdc++ and its relocations is most of a dynamically linked program's start-up. A
# packager who wants the system's shared runtime configures -DMIXMATE_STATIC_RUNTIME=OFF.
option(MIXMATE_STATIC_RUNTIME "Link the C++ runtime statically into the programs and the command" ON)

function(mixmate_link_runtime target)
  if(MIXMATE_STATIC_RUNTIME)
    target_link_options(${target} PRIVATE -static-libstdc++ -static-libgcc)
  endif()
endfunction()
