#pragma once
// Video memory and adapter ports as the program reaches them: byte reads and writes at a
// segment:offset (A000h goes through the sequencer and graphics controller exactly as the
// hardware does, latches included), port writes, and block helpers for the screen copies
// that behave as the same sequence of byte writes would in the current register state.
#include <cstddef>
#include <cstdint>

namespace caelorim::platform {

struct Pc;

// VGA/EGA sequencer 3C4h/3C5h, graphics controller 3CEh/3CFh, Hercules 3BFh, 3B8h and
// CRTC 3B4h/3B5h. Ports a card does not have are ignored.
void OutPort(Pc& pc, uint16_t port, uint8_t value);
// A word out: the low byte to port, the high byte to port + 1 (index and data at once).
void OutPortWord(Pc& pc, uint16_t port, uint16_t value);

// A read at A000h loads the four latches. Unmapped memory reads FFh.
uint8_t ReadVideoByte(Pc& pc, uint16_t segment, uint16_t offset);
void WriteVideoByte(Pc& pc, uint16_t segment, uint16_t offset, uint8_t value);

// count bytes from src to segment:offset onwards, exactly as count WriteVideoByte calls in
// a row (the offset wraps within the segment like a string move).
void WriteVideoBlock(Pc& pc, uint16_t segment, uint16_t offset, const uint8_t* src, size_t count);
// `rows` rows of count bytes, row r from src + r * srcStride to segment:offset + r * count:
// exactly as one WriteVideoBlock a row, in order, with one test of the card's state for
// all of them where the rows land in one piece of planar memory.
void WriteVideoRows(Pc& pc, uint16_t segment, uint16_t offset, const uint8_t* src, size_t count,
                    int rows, size_t srcStride);
// Where count bytes from segment:offset on are planar memory that a write would store
// unchanged in all four planes (the map mask enabling all four, plain writes): the four
// planes' bytes there, for the caller to fill as four blocks of writes would, and true.
// Otherwise false, and nothing is touched.
bool DirectPlanes(Pc& pc, uint16_t segment, uint16_t offset, size_t count, uint8_t* planes[4]);
// count copies of value, likewise.
void FillVideoBlock(Pc& pc, uint16_t segment, uint16_t offset, uint8_t value, size_t count);

// A pixel's colour as a program reads it plane by plane: for planes 3 down to 0, the read
// map select set to the plane through the graphics ports, a read, the pixel's bit taken.
// Registers and latches are left as those steps leave them.
uint8_t ReadPlanarPixel(Pc& pc, uint16_t segment, uint16_t offset, uint8_t bit);
// A pixel set to a colour as a program does it: the bit mask on the pixel's bit, write
// mode 2, a read to load the latches, the colour written, then mode 0 and the bit mask
// FFh again, all through the graphics ports.
void WritePlanarPixel(Pc& pc, uint16_t segment, uint16_t offset, uint8_t bit, uint8_t colour);

}  // namespace caelorim::platform
