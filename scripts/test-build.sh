# Sourced by test.sh and fuzz.sh: configures the one sanitizer build both use, so the fuzz
# targets link the objects the tests were built from. Sets `build` and `jobs`. Tests run a
# process per suite unless TAMSEL_TESTS_PER_SUITE=OFF.
build=${TAMSEL_TEST_BUILD_DIR:-build/test}
jobs=${TAMSEL_JOBS:-$(nproc)}
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1
# clang builds with the sanitizers in about half the time gcc takes. -O0: a fifth less build time
# than -O1 on two cores, and the tests, mostly waiting on peers, run no slower. -g1: line tables
# only, all that sanitizer reports need, at a fraction of full debug information.
CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTAMSEL_SANITIZE=ON \
  -DTAMSEL_TESTS=ON -DTAMSEL_FUZZ=ON -DTAMSEL_TESTS_PER_SUITE="${TAMSEL_TESTS_PER_SUITE:-ON}" \
  -DCMAKE_CXX_FLAGS_DEBUG="-O0 -g1" >/dev/null
