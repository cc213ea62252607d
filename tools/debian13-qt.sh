# Shared by the scripts that build a static Qt from Debian 13's own qt6-base source (for Windows,
# for the web): Debian's source with its patches, fetched through a private apt configuration,
# built once into a cache, with the system's Qt 6.8 as its host tools. Sourced, not run; the
# caller sets cache (the cache folder), qt_source_suite (trixie) and jobs.

# The scripts' one option, --qt-only (build Qt and stop), into qt_only; --help prints the
# calling script's opening comment.
read_qt_only_option() {
    qt_only=false
    local argument
    for argument in "$@"; do
        case "$argument" in
            --qt-only) qt_only=true ;;
            -h|--help) sed -n '2,/^set /s/^# \{0,1\}//p' "$0"; exit 0 ;;
            *) echo "Unknown option: $argument" >&2; exit 2 ;;
        esac
    done
}

# Writes a private apt configuration whose sources are Debian 13's lists on the system's own
# Debian mirrors, so the system's sources stay untouched.
private_apt_options() {
    local apt_dir=$cache/apt-$qt_source_suite
    mkdir -p "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial"
    apt-get indextargets --format '$(REPO_URI)' 'Created-By: Packages' | sort -u |
        awk -v suite="$qt_source_suite" '
            function lists(uri, dist) { print "deb-src " uri " " dist " main"
                                        print "deb " uri " " dist " main" }
            /\/debian-security\/?$/ { lists($1, suite "-security"); next }
            /\/debian\/?$/ { lists($1, suite); lists($1, suite "-updates") }' \
            >"$apt_dir/sources.list"
    printf '%s\n' -o "Dir::Etc::sourcelist=$apt_dir/sources.list" \
        -o "Dir::Etc::sourceparts=-" -o "Dir::State::Lists=$apt_dir/lists" \
        -o "Dir::Cache=$apt_dir/cache" -o "APT::Sandbox::User=root"
}

# Prints the Debian version of the newest qt6-base source in Debian 13, its patches included;
# with no network, the one the lists last named.
qt_source_version() {
    local apt_options
    mapfile -t apt_options < <(private_apt_options)
    apt-get "${apt_options[@]}" update -q >&2 || echo "(using the lists from before)" >&2
    apt-get "${apt_options[@]}" source --print-uris -q qt6-base 2>/dev/null |
        sed -n "s/^'[^']*' qt6-base_\(.*\)\.dsc .*/\1/p"
}

# Prints the folder of Debian's Qt source, fetching and unpacking it when missing.
fetch_qt_source() {
    local version=$1 sources=$cache/src/$1
    if [[ ! -f $sources/.complete ]]; then
        rm -rf "$sources" && mkdir -p "$sources"
        local apt_options
        mapfile -t apt_options < <(private_apt_options)
        (cd "$sources" && apt-get "${apt_options[@]}" source -q "qt6-base=$version") >&2
        touch "$sources/.complete"
    fi
    local unpacked=("$sources"/qt6-base-*/)
    echo "${unpacked[0]%/}"
}

# What the static Qt leaves out for the page (web) or Windows (windows): whatever the game never
# shows, reads or calls, a group to a line; prints configure's options. Qt's configure turns off
# with them what depends on them alone.
qt_feature_cuts() {
    local features=(
        # Models and views for lists, tables and trees: the game shows none.
        itemviews standarditemmodel filesystemmodel proxymodel stringlistmodel completer
        # Dialogs the game never opens: its only box is a message box.
        colordialog filedialog fontdialog progressdialog inputdialog errormessage wizard
        # Widgets the game never shows: its windows hold buttons, labels and its own picture.
        calendarwidget datetimeedit dial lcdnumber mdiarea dockwidget mainwindow menubar toolbar
        toolbox tabwidget tabbar splitter splashscreen statusbar sizegrip rubberband
        keysequenceedit graphicsview graphicseffect syntaxhighlighter textbrowser
        commandlinkbutton radiobutton groupbox spinbox slider progressbar stackedwidget
        formlayout scroller combobox fontcombobox
        # Text and image formats the game never reads or writes: its images are PNG or raw
        # pixels. XPM stays: Qt's drag and drop, which its page platform needs, draws its cursors
        # from it.
        textmarkdownreader textmarkdownwriter textodfwriter movie imageformat_bmp imageformat_ppm
        imageformat_xbm pdf picture ico gif
        # Style sheets, which the game never sets, and desktop services it does not use: undo,
        # the tray, status tips, session management (settings are written as they change),
        # tablets. What's This stays: screen readers read the board's keys as its help text.
        style-stylesheet cssparser undocommand undostack undogroup undoview systemtrayicon
        statustip sessionmanager tabletevent
        # Core classes the game never calls: XML, MIME types, other calendars, shared memory and
        # semaphores, watched files.
        xmlstream mimetype jalalicalendar islamiccivilcalendar sharedmemory systemsemaphore
        filesystemwatcher
    )
    if [[ $1 == windows ]]; then
        # Qt 6.8's Windows style draws views, combo and spin boxes, radio buttons, group boxes,
        # command links, graphics views, tabs, progress bars, tool bars and the input dialog
        # whatever the features say, so Windows keeps them and what they need (the slider for
        # scroll bars, the main window for tool bars), and style sheets, which its Windows 11
        # style asks the application for. Its tests read the translations' sources, which are
        # XML.
        local kept=" itemviews standarditemmodel inputdialog mainwindow toolbar tabwidget tabbar
            graphicsview graphicseffect commandlinkbutton radiobutton groupbox spinbox slider
            progressbar stackedwidget combobox style-stylesheet cssparser xmlstream "
        local feature cut=()
        for feature in "${features[@]}"; do
            [[ $kept == *[[:space:]]$feature[[:space:]]* ]] || cut+=("$feature")
        done
        features=("${cut[@]}")
    fi
    printf -- '-no-feature-%s\n' "${features[@]}"
    echo -no-libjpeg
}

upstream_of() { local version=${1#*:}; echo "${version%%[+-]*}"; }

# Builds and installs Qt from SOURCE into PREFIX with the configure options that follow, once.
build_qt() {
    local what=$1 qt_source=$2 prefix=$3
    shift 3
    [[ -f $prefix/.complete ]] && return 0
    local build=$prefix.build started=$SECONDS
    echo "== Building $what (once)" >&2
    rm -rf "$build" "$prefix" && mkdir -p "$build" "$prefix"
    (cd "$build" && "$qt_source/configure" -prefix "$prefix" "$@" >&2 &&
        cmake --build . --parallel "$jobs" >&2 && cmake --install . >&2)
    echo "== $what built in $(((SECONDS - started) / 60)) min $(((SECONDS - started) % 60)) s" >&2
    rm -rf "$build"
    touch "$prefix/.complete"
}

# The host tools (moc, rcc, uic and their CMake packages) must be of the very same Qt version:
# Debian 13's own. Usage: check_host_qt VERSION WHAT ("for Windows").
check_host_qt() {
    local system
    system=$(dpkg-query -W -f='${Version}' qt6-base-dev)
    if [[ $(upstream_of "$system") != "$(upstream_of "$1")" ]]; then
        echo "Qt $(upstream_of "$1") $2 needs the system's Qt of the same version" \
            "for its host tools; this system has $system." >&2
        exit 2
    fi
}

# The folder of the system's Qt CMake packages.
system_cmake_dir() { echo "/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/cmake"; }

# A build folder configured with another Qt keeps finding that Qt's packages in its cache, so a Qt
# built afresh (other options, another patch) would never reach the game: such a folder is
# emptied first. Usage: forget_other_qt FOLDER QT_PREFIX
forget_other_qt() {
    local stamp=$1/.zorvane-qt
    if [[ -f $1/CMakeCache.txt && $(cat "$stamp" 2>/dev/null) != "$2" ]]; then
        echo "== $1 was built with another Qt: building it afresh" >&2
        rm -rf "$1"
    fi
    mkdir -p "$1" && echo "$2" >"$stamp"
}
