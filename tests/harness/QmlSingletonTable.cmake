# Writes OUT: every singleton type of the QML module, as the module's type description QMLTYPES
# lists it, with the C++ instance QML must get for it (shared(), or what create() answers for
# the helpers that have no shared()). Headers are looked up under SOURCE_DIR.
file(READ "${QMLTYPES}" types)
file(GLOB_RECURSE headers "${SOURCE_DIR}/*.h")
# From a component's header line to its singleton mark: no block opens or closes in between.
string(REGEX MATCHALL
  "file: \"[^\"]+\"\n *name: \"[A-Za-z0-9_:]+\"\n[^{}]*exports: \\[\"Tamsel/[A-Za-z0-9_]+ [0-9]+\\.[0-9]+\"[^{}]*isSingleton: true"
  components "${types}")

set(includes "")
set(rows "")
foreach(component IN LISTS components)
  string(REGEX MATCH "file: \"([^\"]+)\"" _ "${component}")
  set(file "${CMAKE_MATCH_1}")
  string(REGEX MATCH "name: \"([A-Za-z0-9_:]+)\"" _ "${component}")
  set(cpp "${CMAKE_MATCH_1}")
  string(REGEX MATCH "exports: \\[\"Tamsel/([A-Za-z0-9_]+) ([0-9]+)\\.([0-9]+)\"" _ "${component}")
  set(qml "${CMAKE_MATCH_1}")
  set(major "${CMAKE_MATCH_2}")
  set(minor "${CMAKE_MATCH_3}")
  set(path "")
  foreach(header IN LISTS headers)
    get_filename_component(name "${header}" NAME)
    if(name STREQUAL file)
      set(path "${header}")
    endif()
  endforeach()
  if(path STREQUAL "")
    message(FATAL_ERROR "no header ${file} for the singleton ${cpp}")
  endif()
  string(APPEND includes "#include \"${path}\"\n")
  string(APPEND rows "        {QStringLiteral(\"${qml}\"), ${major}, ${minor}, &cppInstance<${cpp}>},\n")
endforeach()
if(rows STREQUAL "")
  message(FATAL_ERROR "no singleton found in ${QMLTYPES}")
endif()

file(WRITE "${OUT}.new" "// Written at build time from the QML module's type description.
#include \"Support/QmlSingletons.h\"

${includes}
namespace {

template <typename T>
QObject *cppInstance()
{
    if constexpr (requires { T::shared(); })
        return &T::shared();
    else
        return T::create(nullptr, nullptr);
}

} // namespace

const QList<QmlSingleton> &qmlSingletons()
{
    static const QList<QmlSingleton> all{
${rows}    };
    return all;
}
")
# An unchanged table is not rebuilt.
file(COPY_FILE "${OUT}.new" "${OUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUT}.new")
