#!/usr/bin/env bash
# The GNU parallel recipe of examples/cluster run as written over ssh to two
# "nodes" that are this host, through an sshd of its own on a free port; the
# merged table must be the one the whole study writes, byte for byte, and the
# user's folder must keep its files.
# Uso: parallel.sh BIN FUENTE
BIN=$1
FUENTE=$2
# shellcheck source=tests/cluster/comun.sh
source "$FUENTE/tests/cluster/comun.sh"

requiere parallel rsync ssh ssh-keygen python3
SSHD=/usr/sbin/sshd
[ -x "$SSHD" ] || saltar "falta $SSHD (openssh-server; scripts/dependencias.sh lo instala)"
[ "$(id -u)" -eq 0 ] || saltar "un sshd propio sólo acepta entrar como otro usuario siendo root"
usuario=$(id -un)

read -r P_SSH < <(puertos_libres 1)
ssh-keygen -q -t ed25519 -N '' -f "$T/clave_maquina"
ssh-keygen -q -t ed25519 -N '' -f "$T/clave_usuario"
cp "$T/clave_usuario.pub" "$T/autorizadas"
chmod 600 "$T/autorizadas"
# Key only, root only from this host, nothing read from the system's config.
# Every command starts in the study's folder with it as its home: nodes that
# share the user's home with this machine, the case where a careless cleanup
# deletes the user's files.
cat >"$T/sshd_config" <<CONF
Port $P_SSH
ListenAddress 127.0.0.1
HostKey $T/clave_maquina
PidFile $T/sshd.pid
AuthorizedKeysFile $T/autorizadas
AuthenticationMethods publickey
PubkeyAuthentication yes
PasswordAuthentication no
KbdInteractiveAuthentication no
PermitRootLogin prohibit-password
AllowUsers $usuario@127.0.0.1
UsePAM no
StrictModes no
PrintMotd no
ForceCommand cd $T/estudio && HOME=$T/estudio exec /bin/sh -c "\$SSH_ORIGINAL_COMMAND"
CONF
# sshd's privilege separation folder, made (and removed afterwards) when missing.
if [ ! -d /run/sshd ]; then
  mkdir -m 755 /run/sshd
  quita_run() { rmdir /run/sshd 2>/dev/null || true; }
  ANTES_DE_PARAR+=(quita_run)
fi
demonio "$SSHD" -D -e -f "$T/sshd_config" 2>>"$T/sshd.log"

# Two node names for this host, with their own known hosts.
echo "[127.0.0.1]:$P_SSH $(cut -d' ' -f1,2 "$T/clave_maquina.pub")" >"$T/conocidas"
cat >"$T/ssh_config" <<CONF
Host nodo1 nodo2
  HostName 127.0.0.1
  Port $P_SSH
  User $usuario
  IdentityFile $T/clave_usuario
  IdentitiesOnly yes
  UserKnownHostsFile $T/conocidas
  StrictHostKeyChecking yes
  BatchMode yes
  ConnectTimeout 10
CONF
export PARALLEL_SSH="ssh -F $T/ssh_config"
mkdir "$T/estudio"
espera 20 "sshd en el puerto $P_SSH" ssh -F "$T/ssh_config" nodo1 true

cd "$T/estudio"
cp "$FUENTE/examples/paradero-aislado.dat" paradero.dat
export VADRO_ESTUDIO="$BIN/vadro-estudio"
bash "$FUENTE/examples/cluster/paralelo.sh" nodo1 nodo2 >"$T/paralelo.log" 2>&1 ||
  falla "paralelo.sh: $(cat "$T/paralelo.log")"
cmp paradero.dat "$FUENTE/examples/paradero-aislado.dat" || falla "paralelo.sh cambió la base"
for k in 1 2 3; do [ "$(filas "parte$k.csv")" -gt 0 ] || falla "parte$k.csv no volvió"; done
# The job log names each part and the node that ran it.
[ "$(awk -F'\t' 'NR > 1 && $7 == 0' estudio-paralelo.log | wc -l)" -eq 3 ] ||
  falla "estudio-paralelo.log no tiene tres partes bien terminadas: $(cat estudio-paralelo.log)"
for n in nodo1 nodo2; do
  grep -q "$n" estudio-paralelo.log || falla "ninguna parte corrió en $n: $(cat estudio-paralelo.log)"
done
[ -z "$(ls -A .parallel/tmp 2>/dev/null)" ] || falla "quedaron carpetas de trabajo en .parallel/tmp"

orden=$(sed -n 's/^# orden: //p' estudio.csv | tr -d '\r')
[ -n "$orden" ] || falla "estudio.csv sin su orden"
eval "${orden/#vadro-estudio/$VADRO_ESTUDIO} -o entero.csv" 2>entero.log ||
  falla "el estudio entero: $(cat entero.log)"
cmp estudio.csv entero.csv || falla "la tabla unida no es la del estudio entero"
echo "La tabla unida es la del estudio entero ($(filas estudio.csv) diseños)."

