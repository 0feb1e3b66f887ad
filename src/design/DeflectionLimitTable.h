// The deflection limit of СП 20.13330.2016 table Д.1 for beams of floors and roofs open to view:
// l/120 for a span up to 1 m, l/150 at 3 m, l/200 at 6 m, l/250 at 12 m and l/300 from 24 m on,
// the limit itself linear between these spans (its note 2); for a room higher than 6 m the last
// two points lie at 24 m and 36 m. The caller gives l, twice the length of a span with a free end.
#pragma once

namespace balka {

// f_u in mm for a span l in mm.
float TableDeflectionLimit(float lengthMm, bool tallRoom);

} // namespace balka
