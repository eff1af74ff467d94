#!/usr/bin/env bash
# The Slurm recipe of examples/cluster run as written on a Slurm of two nodes
# on this host: the parts as a job array, one task requeued while it runs,
# and the merge after all of them; the merged table must be the one the whole
# study writes, byte for byte.
# Uso: slurm.sh BIN FUENTE
BIN=$1
FUENTE=$2
# shellcheck source=tests/cluster/comun.sh
source "$FUENTE/tests/cluster/comun.sh"

requiere munged mungekey slurmctld slurmd sbatch scontrol squeue sinfo scancel python3
[ "$(id -u)" -eq 0 ] || saltar "slurmd corre los trabajos como su usuario sólo siendo root"

read -r -d '' P_CTLD P_N1 P_N2 < <(puertos_libres 3) || true

# munge with its own key and socket.
mungekey --create --keyfile="$T/munge.key" >/dev/null 2>&1 || falla "mungekey no creó la clave"
chmod 600 "$T/munge.key"
demonio munged --foreground --force --key-file="$T/munge.key" --socket="$T/munge.sock" \
  --pid-file="$T/munged.pid" --log-file="$T/munged.log" --seed-file="$T/munge.seed" 2>>"$T/munged.log"
espera 20 "el socket de munged" test -S "$T/munge.sock"

mkdir -p "$T/estado" "$T/spool-n1" "$T/spool-n2" "$T/estudio"
export SLURM_CONF="$T/slurm.conf"
cat >"$SLURM_CONF" <<CONF
ClusterName=vadro
SlurmctldHost=localhost
SlurmctldPort=$P_CTLD
SlurmUser=root
SlurmdUser=root
AuthType=auth/munge
CredType=cred/munge
AuthInfo=socket=$T/munge.sock
ProctrackType=proctrack/linuxproc
TaskPlugin=task/none
JobAcctGatherType=jobacct_gather/none
AccountingStorageType=accounting_storage/none
JobCompType=jobcomp/none
JobContainerType=job_container/none
MpiDefault=none
SchedulerType=sched/backfill
SelectType=select/cons_tres
SelectTypeParameters=CR_CPU
SlurmdParameters=config_overrides
ReturnToService=2
StateSaveLocation=$T/estado
SlurmdSpoolDir=$T/spool-%n
SlurmctldPidFile=$T/slurmctld.pid
SlurmdPidFile=$T/slurmd-%n.pid
SlurmctldLogFile=$T/slurmctld.log
SlurmdLogFile=$T/slurmd-%n.log
SlurmctldDebug=info
SlurmdDebug=info
MinJobAge=600
KillWait=5
NodeName=n1 NodeHostname=localhost NodeAddr=127.0.0.1 Port=$P_N1 CPUs=1 State=UNKNOWN
NodeName=n2 NodeHostname=localhost NodeAddr=127.0.0.1 Port=$P_N2 CPUs=1 State=UNKNOWN
PartitionName=prueba Nodes=n1,n2 Default=YES MaxTime=INFINITE State=UP
CONF

demonio slurmctld -D -i -f "$SLURM_CONF" 2>>"$T/slurmctld.log"
espera 30 "slurmctld responde" scontrol ping
demonio slurmd -D -N n1 -f "$SLURM_CONF" 2>>"$T/slurmd-n1.log"
demonio slurmd -D -N n2 -f "$SLURM_CONF" 2>>"$T/slurmd-n2.log"
nodos_libres() { [ "$(sinfo -h -N -o '%N %t' | grep -c ' idle')" -eq 2 ]; }
espera 60 "los dos nodos libres (sinfo: $(sinfo -h -N -o '%N %t' 2>&1 | tr '\n' ' '))" nodos_libres
# On any way out, no job is left running on the nodes.
cancela() { scancel --quiet -u root 2>/dev/null || true; sleep 1; }
ANTES_DE_PARAR+=(cancela)

cd "$T/estudio"
cp "$FUENTE/examples/paradero-aislado.dat" paradero.dat
export PATH="$BIN:$PATH"
# One thread a task on nodes of one CPU: two parts at a time, each long
# enough to be caught running.
salida=$(bash "$FUENTE/examples/cluster/enviar.sh" --cpus-per-task=1) || falla "enviar.sh: $salida"
echo "$salida"
trabajo=$(sed -n 's/^Partes: trabajo \([0-9]*\) .*/\1/p' <<<"$salida")
union=$(sed -n 's/.*unión: trabajo \([0-9]*\) .*/\1/p' <<<"$salida")
if [ -z "$trabajo" ] || [ -z "$union" ]; then falla "enviar.sh no dijo sus trabajos: $salida"; fi

# A task requeued while it runs, once some of its rows are in its table's
# work file (the table itself is written when the part is complete).
reencolada=""
en_curso() {
  local t k
  for t in $(squeue -h -j "$trabajo" -t R -o '%i'); do
    k=${t#*_}
    if [ "$(filas ".parte-$k.csv.parcial")" -gt 0 ]; then
      reencolada=$k
      return 0
    fi
  done
  return 1
}
espera 120 "una tarea corriendo con filas en su tabla" en_curso
antes=$(filas ".parte-$reencolada.csv.parcial")
scontrol requeue "${trabajo}_$reencolada" || falla "scontrol requeue ${trabajo}_$reencolada"
echo "${SECONDS} s: reencolada la tarea $reencolada con $antes filas en su tabla"
# Slurm holds a requeued job back for two minutes (its begin time); this
# test lets it start again at once.
pendiente() { scontrol -o show job "${trabajo}_$reencolada" | grep -q 'JobState=PENDING'; }
espera 60 "la tarea $reencolada otra vez pendiente" pendiente
scontrol update JobId="${trabajo}_$reencolada" StartTime=now || falla "no se adelantó la tarea reencolada"

terminado() { scontrol -o show job "$union" | grep -Eq 'JobState=(COMPLETED|FAILED|CANCELLED|TIMEOUT|NODE_FAIL)'; }
espera 300 "la unión ($(squeue -h -o '%i %T %r' 2>&1 | tr '\n' ';'))" terminado
scontrol -o show job "$union" | grep -q 'JobState=COMPLETED' ||
  falla "la unión no terminó bien: $(scontrol -o show job "$union"); $(cat estudio-unir.log 2>/dev/null)"
for ((k = 1; k <= 8; k++)); do
  scontrol -o show job "${trabajo}_$k" | grep -q 'JobState=COMPLETED' ||
    falla "la tarea $k: $(scontrol -o show job "${trabajo}_$k")"
done
# The requeued task ran twice into one log (--open-mode=append), the second
# time keeping the rows of the first (--reanudar).
[ "$(grep -c 'Semilla del estudio' "estudio-$reencolada.log")" -ge 2 ] ||
  falla "estudio-$reencolada.log no muestra dos corridas: $(cat "estudio-$reencolada.log")"
grep -q ' conservados' "estudio-$reencolada.log" ||
  falla "la tarea reencolada no conservó filas: $(cat "estudio-$reencolada.log")"

# The whole study on this machine, by the command its table records.
orden=$(sed -n 's/^# orden: //p' estudio.csv | tr -d '\r')
[ -n "$orden" ] || falla "estudio.csv sin su orden"
eval "$orden -o entero.csv" 2>entero.log || falla "el estudio entero: $(cat entero.log)"
cmp estudio.csv entero.csv || falla "la tabla unida no es la del estudio entero"
echo "La tabla unida es la del estudio entero ($(filas estudio.csv) diseños)."
