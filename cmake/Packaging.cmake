# What `cmake --install` puts beside the program, and the Debian package made of it
# (scripts/package.sh runs CPack on a Release build installed under /usr).

# Debian wants the manual page and the changelog compressed with gzip -9n: no name or time stamp
# inside, so every build gives the same bytes.
find_program(THRIVANE_GZIP gzip REQUIRED)
set(gzipped_dir ${PROJECT_BINARY_DIR}/gzipped)
set(gzipped_files)
foreach(source man/thrivane.1 packaging/changelog)
  cmake_path(GET source FILENAME name)
  add_custom_command(OUTPUT ${gzipped_dir}/${name}.gz
    COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/${source} ${gzipped_dir}/${name}
    COMMAND ${THRIVANE_GZIP} -9nf ${gzipped_dir}/${name}
    DEPENDS ${PROJECT_SOURCE_DIR}/${source} VERBATIM)
  list(APPEND gzipped_files ${gzipped_dir}/${name}.gz)
endforeach()
add_custom_target(thrivane_gzipped ALL DEPENDS ${gzipped_files})
# Building the program alone (as the package build does) leaves everything there is to install.
add_dependencies(thrivane thrivane_gzipped)

# The changelog's latest entry names the version the package is built as.
file(STRINGS packaging/changelog changelog_head LIMIT_COUNT 1)
if(NOT changelog_head MATCHES "^thrivane \\(${PROJECT_VERSION}\\) ")
  message(FATAL_ERROR "packaging/changelog starts with \"${changelog_head}\": its latest entry "
                      "must be for version ${PROJECT_VERSION}")
endif()

set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
install(DIRECTORY data/ DESTINATION ${CMAKE_INSTALL_DATADIR}/thrivane)
install(FILES ${gzipped_dir}/thrivane.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES packaging/copyright ${gzipped_dir}/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME thrivane)
set(CPACK_PACKAGE_VENDOR "Thrivane maintainers")
set(CPACK_PACKAGE_CONTACT "Thrivane maintainers <maintainers@users.noreply.c-seed-15e391d4.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "personal-finance planning suite for the terminal")
set(CPACK_PACKAGE_DESCRIPTION
"Thrivane plans one person's finances at an 80 x 25 terminal, by keyboard
and mouse. From one main menu it opens five calculators (compound growth,
capital required, savings growth and comparisons, retirement withdrawals,
loan and mortgage tables), an investment manager for up to 30 funds and
1000 transaction records kept in a file, a net worth statement and a reader
for its two guides. Every calculator shows a year-by-year table, prints it
(to a file, a command or PDF) and draws it as a bar chart; tables export
to CSV.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# Depends comes from the libraries the program links (dpkg-shlibdeps), not from a hand-kept list.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
include(CPack)
