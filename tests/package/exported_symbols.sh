#!/usr/bin/env bash
# The shared libraries given export their public API only: no internal helper or test seam, and no
# instance of a template of OpenCASCADE, CGAL or boost. Usage: exported_symbols.sh LIBRARY...
set -euo pipefail
symbols=$(for library in "$@"; do nm -D -C --defined-only "$library" | cut -d' ' -f3-; done)
# Entry points a host calls: the collision run and the set-up of each module's progress record.
for entry in 'ZrCollision::Intersect(' 'CollisionSetIoAndProgress(' 'CollisionSetPeekMessage(' 'DistanceSetIoAndProgress(' \
  'SectionSetIoAndProgress('; do
  grep -q "^$entry" <<<"$symbols" || { echo "${entry%(} is not exported"; exit 1; }
done
foreign='CGAL::|boost::|BVH_|NCollection_|^(vtable for |typeinfo for |typeinfo name for )?(opencascade::|Standard_|TopoDS_|Geom_|gp_)'
internal='Circumcircle|CompareDoubles|ForTesting'
if grep -E "$foreign|$internal" <<<"$symbols"; then
  echo "the symbols above are exported but belong to no public header"
  exit 1
fi
