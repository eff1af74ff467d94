"""The study manual quotes each cluster recipe of examples/cluster whole, as it is."""
import pathlib
import sys

raiz = pathlib.Path(sys.argv[1])
readme = (raiz / "docs" / "vadro-estudio.md").read_text(encoding="utf-8")
faltan = [
    n
    for n in ("estudio.sbatch", "enviar.sh", "paralelo.sh")
    if "```bash\n" + (raiz / "examples/cluster" / n).read_text(encoding="utf-8") + "```" not in readme
]
if faltan:
    sys.exit("docs/vadro-estudio.md no cita tal como están: " + ", ".join(faltan))
