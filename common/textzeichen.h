// The characters that typed text fields refuse: the apostrophe, the tilde and
// the semicolon, which the programs' SQL texts, list files and export files
// use as delimiters.
#pragma once

// Whether a typed character (its character code) is one a text field drops.
inline bool TextzeichenVerweigert(int keyAscii)
{
    return keyAscii == '\'' || keyAscii == '~' || keyAscii == ';';
}
