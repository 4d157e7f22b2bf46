# Installs the Debian packages the build needs, only when some are missing.
# Sourced by scripts/test, scripts/run and scripts/fuzz.
kestrun_packages=(cmake ninja-build g++ clang libclang-rt-14-dev ccache pkg-config
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  nlohmann-json3-dev libglm-dev libboost-dev libsigc++-3.0-dev libbullet-dev librecast-dev lld
  libsdl2-dev libsdl2-ttf-dev libpng-dev libgl-dev libgl1-mesa-dri fonts-dejavu-core fonts-wqy-microhei xvfb xauth)

# kestrun_install_deps [packages...]: the build's packages when none are named.
kestrun_install_deps() {
  local wanted=("$@")
  [ ${#wanted[@]} -gt 0 ] || wanted=("${kestrun_packages[@]}")
  local missing=()
  for p in "${wanted[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing missing packages: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
}

# Parallel build jobs sized to the memory: the heaviest files (the type
# registrations) need up to about 1.1 GB each, and more jobs than the memory
# holds thrash the machine. KESTRUN_JOBS, a positive whole number, overrides
# it (a shared machine caps its share this way).
kestrun_build_jobs() {
  local mem_kb jobs
  if [ -n "${KESTRUN_JOBS:-}" ]; then
    if [[ "$KESTRUN_JOBS" =~ ^[1-9][0-9]*$ ]]; then
      echo "$KESTRUN_JOBS"
      return 0
    fi
    echo "KESTRUN_JOBS must be a positive whole number, not '$KESTRUN_JOBS'; sizing to the memory" >&2
  fi
  mem_kb=$(awk '/MemAvailable/ {print $2}' /proc/meminfo)
  jobs=$(( mem_kb / (3 * 512 * 1024) ))
  [ "$jobs" -ge 1 ] || jobs=1
  [ "$jobs" -le "$(nproc)" ] || jobs=$(nproc)
  echo "$jobs"
}
