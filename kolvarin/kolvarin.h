/* SPDX-License-Identifier: LGPL-3.0-or-later */
/* Kolvarin: an amount of roubles and kopecks in Russian words, written into the caller's buffer. */
#ifndef KOLVARIN_KOLVARIN_H
#define KOLVARIN_KOLVARIN_H

#include <stdint.h>

#if defined(_WIN32)
#define KOLVARIN_CALL __stdcall
#if defined(KOLVARIN_BUILDING)
#define KOLVARIN_API
#else
#define KOLVARIN_API __declspec(dllimport)
#endif
#else
#define KOLVARIN_CALL
#define KOLVARIN_API __attribute__((visibility("default")))
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* Writes `amount` in words as a zero-terminated Windows-1251 string into `dest`, which the caller
   owns; 1000 bytes hold the longest result several times. Formats:
     kopeckFormat 0 none, 1 words + "коп.", 2 words + full form, 3 two digits + "коп.",
                  4 two digits + full form;
     roubleFormat 0 no rouble word, 1 "руб.", 2 full form;
     powerFormat  0 no power words, 1 "тыс.", "млн.", ..., 2 full forms.
   Amounts of 10^15 and more, infinities and NaN give the empty string. */
KOLVARIN_API void KOLVARIN_CALL kolvarin(
    double amount, int32_t kopeckFormat, int32_t roubleFormat, int32_t powerFormat, char *dest);

#ifdef __cplusplus
}
#endif

#endif
