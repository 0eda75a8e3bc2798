#pragma once

// What the machine leaves to the game itself before anything else starts.
// On Linux, nothing: the launcher (or ./play) starts the game in a folder
// whose media/ holds the game's files and the player's, and a terminal is
// the console already. On Windows the game is started from wherever it was
// unzipped, by a double click or from a console: it makes its own folder
// the working directory, names %APPDATA%\glidora\ as the player's folder
// (world/player_files), and takes on the console it was started from, if
// any, for its messages and its Ctrl+C.
void start_process();
