-- Banks whose FEBRABAN 240 files differ from the general layout: where
-- the history and the document are, whether the account's check digit is
-- in column 72 when 71 is blank, and whether the trailer declares the
-- closing balance and the totals. A bank without a row is read with the
-- general layout (or its own built-in one).
create table if not exists orvex_fin.perfil_febraban (
    codigo_banco          integer primary key,
    historico_inicio      integer not null,
    historico_fim         integer not null,
    documento_inicio      integer not null,
    documento_fim         integer not null,
    digito_conta_coluna72 integer not null default 0,
    trailer_saldo_final   integer not null default 1,
    trailer_totais        integer not null default 1
);
-- Itau fills the check digit in 72 and the history from 177. A database
-- that holds Itau statements already keeps reading them as before, so
-- that its rules keep matching the texts they were written for.
insert into orvex_fin.perfil_febraban
    (codigo_banco, historico_inicio, historico_fim, documento_inicio, documento_fim,
     digito_conta_coluna72)
select 341, 177, 201, 202, 240, 1
 where not exists (select 1 from orvex_fin.perfil_febraban where codigo_banco = 341)
   and not exists (
    select 1
      from orvex_fin.extrato_bancario e
      join orvex_fin.conta_corrente c
        on c.sequencial_conta_corrente = e.sequencial_conta_corrente
      join orvex_fin.agencia a on a.sequencial_agencia = c.sequencial_agencia
     where a.codigo_banco = 341 and e.arquivo_importado is not null);
insert into orvex_fin.perfil_febraban
    (codigo_banco, historico_inicio, historico_fim, documento_inicio, documento_fim)
select 341, 181, 201, 202, 240
 where not exists (select 1 from orvex_fin.perfil_febraban where codigo_banco = 341);
