# Shared by run.sh and test.sh: installs what the project needs from Debian's
# packages (only what is missing) and configures a build folder.
BRIVOLTE_PACKAGES=(
  build-essential cmake ninja-build pkg-config clang libclang-rt-14-dev lld clang-format
  qtbase5-dev libqt5serialport5-dev libqt5xml5 qttools5-dev qttools5-dev-tools
  libdxflib-dev libbenchmark-dev
  libzxing-dev libdmtx-dev libqrencode-dev
  hershey-fonts-data python3 python3-ezdxf libxml2-utils e2fsprogs valgrind faketime
  xvfb xauth xdotool
  tango-icon-theme librsvg2-bin imagemagick
  fonts-noto-cjk fonts-noto-core fonts-dejavu-core
  hunspell hunspell-de-de hunspell-es hunspell-fr hunspell-it hunspell-pt-br hunspell-ru
  hunspell-hu hunspell-sv hunspell-cs hunspell-pl hunspell-nl hunspell-vi hunspell-no
  hunspell-sl hunspell-tr hunspell-hi hunspell-ko
  dbus dbus-x11 at-spi2-core python3-pyatspi python3-dogtail
)

brivolte_install_packages() {
  local missing=()
  for p in "${BRIVOLTE_PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    $sudo apt-get update
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
  fi
}

brivolte_jobs() { nproc 2>/dev/null || echo 2; }

# Every build folder is made with clang: it compiles this code about twice
# as fast as gcc (the test programs, on their shared precompiled header,
# nearly three times), and the fuzz targets need it anyway. run.sh and
# test.sh share the folder build/, so both name the same compiler.
BRIVOLTE_COMPILERS=(-DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++)
