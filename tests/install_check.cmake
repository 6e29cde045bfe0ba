# Installs the build into a fresh prefix, as `cmake --install build --prefix PREFIX` does, and
# checks that the program, its help, its menu entry and its icon land where they are looked for.
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "install failed: ${result}")
endif()

# The program looks for its help in ../share/orvalin beside its own folder.
foreach(f bin/orvalin share/orvalin/Orvalin.html share/icons/hicolor/32x32/apps/orvalin.png
          share/applications/orvalin.desktop)
  if(NOT EXISTS "${PREFIX}/${f}")
    message(FATAL_ERROR "missing after install: ${f}")
  endif()
endforeach()

file(STRINGS "${PREFIX}/share/applications/orvalin.desktop" entry)
foreach(line "[Desktop Entry]" "Type=Application" "Name=Orvalin" "Exec=\"${PREFIX}/bin/orvalin\"" "Icon=orvalin")
  list(FIND entry "${line}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the desktop entry lacks the line: ${line}")
  endif()
endforeach()
file(REMOVE_RECURSE "${PREFIX}")
