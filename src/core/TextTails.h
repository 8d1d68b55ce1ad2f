// Text cut at a byte count may end in part of a character; these helpers
// mend such tails.
#pragma once
#include "AICharacterEncoding.h"

// Removes a multi-byte character that runs past the end of text (UTF-8 or
// Shift-JIS; other encodings are left alone) and answers the bytes removed.
// With ellipsis, "..." ends a text that lost something; it takes the place of
// whole characters so that the text never grows past its length before.
unsigned char adjustMultiByteStrTail(char* text, AICharacterEncoding encoding, unsigned char ellipsis);

// Copies a length-prefixed text: the length byte and that many bytes.
void pStrCpy2(const unsigned char* src, unsigned char* dst);
